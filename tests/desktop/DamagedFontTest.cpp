// A font file that will not open as a font falls back to a system font, as a missing one does:
// labels keep their text whatever is wrong with the file.
#include "DesktopFixture.h"
#include "engine/Log.h"
#include "engine/sdl/FontCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace desktop_test;

namespace {

std::string readAll(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(DamagedFont, EmptyCutShortZeroedOrRandomFilesFallBackToASystemFontWithOneLogLine) {
    DesktopEngine d;  // starts SDL_ttf
    const std::string good = readAll(std::string(QUORRIN_ASSET_DIR) + "/fonts/ComicNeue-Bold.otf");
    // This stops the test when the real font is missing or tiny. The cases below take its first 64
    // bytes and subtract 12 from its size, which must not wrap round below zero.
    ASSERT_GT(good.size(), 1000U);
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(good.size(), '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // The lying case keeps the 12 bytes of the font's own file header, so the file starts as a
    // font should, and fills the rest with one byte value.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 3)},
        {"header only", good.substr(0, 64)},
        {"zeroed", std::string(good.size(), '\0')},
        {"random", noise},
        {"lying", good.substr(0, 12) + std::string(good.size() - 12, '\x7F')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir.file("game.ttf");
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before the cache opens it.
        std::ofstream(file, std::ios::binary) << c.bytes;
        // The lookup answers any font name with the damaged file, so the name asked for below does
        // not matter.
        engine::sdl::FontCache fonts("", [&](const std::string&) { return std::optional<std::string>(file); });
        std::vector<std::string> lines;
        auto previous = engine::setLogSink([&](std::string_view, std::string_view m) { lines.emplace_back(m); });
        // Two sizes and then the first again: three requests for the same bad file must add up to
        // a single log line.
        for (int size : {30, 45, 30}) {
            TTF_Font* font = fonts.get("bahnschrift.ttf", size);
            ASSERT_NE(font, nullptr);
            int w = 0, h = 0;
            // TTF_SizeUTF8 returns 0 on success. A width above zero shows that the fallback font
            // really has glyphs for the digits.
            EXPECT_EQ(TTF_SizeUTF8(font, "123", &w, &h), 0);
            EXPECT_GT(w, 0);
        }
        engine::setLogSink(previous);
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_NE(lines[0].find("could not be opened"), std::string::npos) << lines[0];
        // The path now reported for the name is that of the fallback, no longer that of the
        // damaged file.
        EXPECT_NE(fonts.pathFor("bahnschrift.ttf"), file);
    }
}

TEST(DamagedFont, WithNoneOfTheUsualSystemFontsFontconfigStillFindsOne) {
    DesktopEngine d;
    TempDir dir;
    const std::string file = dir.file("game.ttf");
    std::ofstream(file, std::ios::binary) << "not a font";
    engine::sdl::FontCache fonts("", [&](const std::string&) { return std::optional<std::string>(file); });
    // A system without DejaVu, Liberation or FreeSans where they are usually found.
    fonts.setUsualSystemFonts({dir.file("no-such-font.ttf")});
    std::vector<std::string> lines;
    auto previous = engine::setLogSink([&](std::string_view, std::string_view m) { lines.emplace_back(m); });
    TTF_Font* font = fonts.get("bahnschrift.ttf", 30);
    // The sink goes back before the first ASSERT, because a failing ASSERT leaves the test at once
    // while the lambda still refers to the local vector.
    engine::setLogSink(previous);
    ASSERT_NE(font, nullptr) << "the program always has a font";
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, "123", &w, &h), 0);
    EXPECT_GT(w, 0);
    ASSERT_EQ(lines.size(), 1U);
    // The one line allowed is about the damaged file; giving up on a fallback would be a different
    // message.
    EXPECT_EQ(lines[0].find("no fallback font exists"), std::string::npos) << lines[0];
}
