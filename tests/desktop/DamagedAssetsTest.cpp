// Damaged assets end to end: a picture, a sound, the font and a particle file of a copy of the
// assets are replaced by an empty, a cut-short, a random and a lying file, and the real program
// tours every screen headless on that copy (with screenshots, so pictures are decoded too): the
// tour still passes every screen and each damaged file costs one log line. Sounds are not played
// headless, so the damaged sound files also go through the sound device on SDL's dummy driver.
#include "DesktopFixture.h"
#include "engine/Log.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace desktop_test;

namespace {

enum class Damage { Empty, CutShort, Random, Lying };

const char* name(Damage d) {
    switch (d) {
        case Damage::Empty: return "empty";
        case Damage::CutShort: return "cut short";
        case Damage::Random: return "random";
        case Damage::Lying: return "lying";
    }
    return "";
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

std::string noise(size_t n, uint32_t seed) {
    std::mt19937 random(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(random());
    return out;
}

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFU;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

std::string bigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24U), static_cast<char>(v >> 16U), static_cast<char>(v >> 8U), static_cast<char>(v)};
}

// A well-formed PNG whose header claims 30000 x 30000 pixels and whose data is nothing of the kind.
std::string lyingPng() {
    const std::string ihdr = "IHDR" + bigEndian(30000) + bigEndian(30000) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::string idat = "IDAT" + noise(64, 3);
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + ihdr + bigEndian(crc32(ihdr)) + bigEndian(64) + idat +
           bigEndian(crc32(idat)) + bigEndian(0) + "IEND" + bigEndian(crc32("IEND"));
}

std::string damaged(Damage d, const std::string& good, const std::string& lie) {
    switch (d) {
        case Damage::Empty: return "";
        case Damage::CutShort: return good.substr(0, good.size() / 3);
        case Damage::Random: return noise(good.size(), 19);
        case Damage::Lying: return lie;
    }
    return good;
}

struct File {
    const char* path;     // inside the asset folder
    const char* logName;  // how its log line names it
    std::string lie;      // a file that starts right and then lies
};

std::vector<File> victims() {
    return {
        {"images/ZQ_LS_BG.png", "ZQ_LS_BG.png", lyingPng()},
        {"fonts/ComicNeue-Bold.otf", "ComicNeue-Bold.otf", std::string("OTTO\0\x0b\0\x80\0\x03\0\x30", 12) + noise(4000, 5)},
        {"particles/sunshineNew.plist", "sunshineNew.plist",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>emissionRate</key><real>1e9</real>"
         "<key>maxParticles</key><integer>1000000000</integer><key>life</key><real>1e30</real></dict></plist>"},
        {"sounds/tap button.mp3", "tap button.mp3", "ID3\x04" + noise(3000, 7)},
    };
}

// The tour with a screenshot of every visit of the selection screen and of the end of every game.
std::string tourWithScreenshots(const std::string& folder) {
    std::ifstream in(std::string(QUORRIN_DESKTOP_TEST_DIR) + "/scripts/every_screen.txt");
    std::ostringstream out;
    std::string line;
    int shot = 0;
    while (std::getline(in, line)) {
        if (line == "quit") continue;
        out << line << "\n";
        if (line == "expect scene SelectionScreen" || line == "tree") out << "screenshot " << folder << "/shot" << ++shot << ".png\n";
    }
    out << "quit\n";
    return out.str();
}

int linesNaming(const std::string& log, const std::string& file) {
    std::istringstream in(log);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) n += line.find(file) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace

TEST(DamagedAssets, TheTourPassesEveryScreenWithOneLogLinePerDamagedFile) {
    for (Damage d : {Damage::Empty, Damage::CutShort, Damage::Random, Damage::Lying}) {
        SCOPED_TRACE(name(d));
        TempDir dir;
        const fs::path assets = fs::path(dir.path()) / "assets";
        fs::copy(QUORRIN_ASSET_DIR, assets, fs::copy_options::recursive);
        for (const File& f : victims()) writeAll(assets / f.path, damaged(d, readAll(assets / f.path), f.lie));
        const std::string script = dir.file("tour.txt");
        writeAll(script, tourWithScreenshots(dir.path()));
        const RunResult r = runProgram({QUORRIN_EXE, "--headless", "--data-dir", dir.file("data"), "--assets", assets.string(),
                                        "--script", script});
        ASSERT_EQ(r.status, 0) << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
        for (const File& f : victims()) {
            // Sounds are never opened headless.
            const int expected = std::string(f.path).rfind("sounds/", 0) == 0 ? 0 : 1;
            EXPECT_EQ(linesNaming(r.err, f.logName), expected) << f.path;
        }
        EXPECT_TRUE(fs::exists(dir.file("shot1.png")));
    }
}

TEST(DamagedAssets, DamagedSoundsStaySilentWithOneLogLineEach) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::sdl::DesktopOptions withSound;
    withSound.headless = false;
    DesktopEngine d(withSound);
    ASSERT_TRUE(d.runtime().hasAudio());
    const std::string good = readAll(fs::path(QUORRIN_ASSET_DIR) / "sounds" / "tap button.mp3");
    for (Damage damage : {Damage::Empty, Damage::CutShort, Damage::Random, Damage::Lying}) {
        SCOPED_TRACE(name(damage));
        const std::string file = d.assetDir() + "/sounds/tap button.mp3";
        fs::create_directories(d.assetDir() + "/sounds");
        writeAll(file, damaged(damage, good, "ID3\x04" + noise(3000, 7)));
        std::vector<std::string> lines;
        auto previous = engine::setLogSink([&lines](std::string_view, std::string_view m) { lines.emplace_back(m); });
        engine::sdl::MixerAudioDevice fresh;
        for (int i = 0; i < 3; ++i) fresh.playEffect(file, false, 1, 0, 1);
        fresh.finishDecoding();  // an effect's file is read on a worker
        fresh.playMusic(file, true);
        engine::setLogSink(previous);
        // A cut-short sound may still hold a playable start; the others cost one line each as effect and as music.
        EXPECT_LE(lines.size(), 2U);
        if (damage != Damage::CutShort) {
            EXPECT_EQ(lines.size(), 2U);
        }
    }
}
