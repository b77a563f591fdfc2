// Every screen of the every-screen tour (scripts/every_screen.txt) drawn by the real program at the
// shapes people play on, 4:3, 16:9 and a phone's 19.5:9, in a window 768 points high, and made
// 320 pixels wide (so the references stay small): each moment is compared with its reference picture in reference/every_screen/<shape>/, and every picture and
// label keeps on the screen the ratio of its width to its height scale that it has at 4:3 (the
// shape rule read from the scene tree: nothing is stretched on a wider screen).
//
// A pixel differs when a channel is off by more than kChannelTolerance; at most
// kAllowedDifferingFraction of a picture may. Small pictures still catch a stretch, a cut or a
// missing picture. After an intended change of the art or the layout, refresh the references and
// look at them before committing:
//   QUORRIN_UPDATE_REFERENCE=1 build/debug/tests/desktop/desktop_tests --gtest_filter='*EveryScreen*'
#include "PictureCompare.h"
#include "Process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using desktop_test::Picture;
using desktop_test::runProgram;
using desktop_test::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr int kChannelTolerance = 24;
constexpr double kAllowedDifferingFraction = 0.02;
// Ratios are compared as printed to 7 digits: a difference beyond this is a stretch.
constexpr double kRatioTolerance = 1e-3;

struct Shape {
    const char* name;   ///< 4:3, 16:9 and a phone's 19.5:9
    int width, height;  ///< the window, in points
    int smallHeight;    ///< the compared picture's height at kSmallWidth
};
constexpr int kSmallWidth = 320;
const Shape kFourThree{"4x3", 1024, 768, 240};
const Shape kShapes[] = {kFourThree, {"16x9", 1366, 768, 180}, {"19_5x9", 1664, 768, 148}};

// The picture made kSmallWidth wide (linear filtering), written over itself; false when it cannot be.
bool makeSmall(const std::string& path, int height) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (raw == nullptr) return false;
    SDL_Surface* full = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, kSmallWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = full != nullptr && small != nullptr && SDL_SoftStretchLinear(full, nullptr, small, nullptr) == 0 &&
                    IMG_SavePNG(small, path.c_str()) == 0;
    SDL_FreeSurface(full);
    SDL_FreeSurface(small);
    return ok;
}

// One moment of the tour: after each `expect scene` and at each `tree` (the result popups).
struct Tour {
    std::string script;
    std::vector<std::string> moments;
};

Tour tourShooting(const std::string& folder) {
    std::ifstream in(std::string(QUORRIN_DESKTOP_TEST_DIR) + "/scripts/every_screen.txt");
    Tour tour;
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        const bool tree = line.rfind("tree", 0) == 0;
        const bool expect = line.rfind("expect scene ", 0) == 0;
        if (!tree) out << line << "\n";
        if (!tree && !expect) continue;
        char name[16];
        std::snprintf(name, sizeof name, "%02zu.png", tour.moments.size() + 1);
        tour.moments.push_back(name);
        out << "screenshot " << (fs::path(folder) / name).string() << "\ntree\n";
    }
    tour.script = out.str();
    return tour;
}

struct TourRun {
    std::vector<std::string> pictures;          // the moments' files
    std::vector<nlohmann::json> trees;          // the scene tree at each moment
};

TourRun runTour(const Shape& shape, TempDir& dir) {
    const std::string shots = dir.file("shots");
    fs::create_directories(shots);
    const Tour tour = tourShooting(shots);
    std::ofstream(dir.file("tour.txt")) << tour.script;
    const auto r = runProgram({QUORRIN_EXE, "--headless", "--seed", "1", "--data-dir", dir.path(), "--assets", QUORRIN_ASSET_DIR,
                               "--size", std::to_string(shape.width) + "x" + std::to_string(shape.height), "--script",
                               dir.file("tour.txt")});
    EXPECT_EQ(r.status, 0) << r.err;
    TourRun run;
    for (const std::string& m : tour.moments) {
        run.pictures.push_back((fs::path(shots) / m).string());
        EXPECT_TRUE(makeSmall(run.pictures.back(), shape.smallHeight)) << run.pictures.back();
    }
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("{\"nodes\"", 0) == 0) run.trees.push_back(nlohmann::json::parse(line));
    }
    EXPECT_EQ(run.trees.size(), tour.moments.size());
    return run;
}

// Width-to-height ratio of each drawn picture and label's scale on the screen, in drawing order.
std::vector<double> shapeRatios(const nlohmann::json& tree) {
    std::vector<double> ratios;
    for (const auto& node : tree["nodes"]) {
        if (node["picture"].is_null() && node["text"].is_null()) continue;
        const double sx = node["scale"][0].get<double>(), sy = node["scale"][1].get<double>();
        ratios.push_back(sy != 0 ? sx / sy : 0);
    }
    return ratios;
}

class EveryScreen : public testing::TestWithParam<Shape> {};

}  // namespace

TEST_P(EveryScreen, EachMomentMatchesItsReferenceAndNothingIsStretched) {
    const Shape& shape = GetParam();
    TempDir dir;
    const TourRun run = runTour(shape, dir);
    ASSERT_FALSE(run.pictures.empty());

    // The shape rule: the same moment at 4:3 is the measure.
    if (std::string(shape.name) != kFourThree.name) {
        TempDir square;
        const TourRun base = runTour(kFourThree, square);
        ASSERT_EQ(base.trees.size(), run.trees.size());
        for (size_t m = 0; m < run.trees.size(); ++m) {
            const std::vector<double> want = shapeRatios(base.trees[m]), got = shapeRatios(run.trees[m]);
            ASSERT_EQ(got.size(), want.size()) << "moment " << m + 1 << ": another scene tree than at 4:3";
            for (size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], want[i], kRatioTolerance * std::abs(want[i])) << "moment " << m + 1 << ", node " << i;
        }
    }

    const fs::path references = fs::path(QUORRIN_DESKTOP_TEST_DIR) / "reference" / "every_screen" / shape.name;
    if (std::getenv("QUORRIN_UPDATE_REFERENCE") != nullptr) {
        fs::remove_all(references);
        fs::create_directories(references);
        for (const std::string& p : run.pictures) fs::copy_file(p, references / fs::path(p).filename());
        GTEST_SKIP() << "references rewritten in " << references.string();
    }
    const fs::path kept = fs::temp_directory_path() / ("quorrin-every_screen-" + std::string(shape.name));
    for (const std::string& p : run.pictures) {
        const fs::path reference = references / fs::path(p).filename();
        const Picture got(p), want(reference.string());
        ASSERT_NE(want.surface, nullptr) << "no reference " << reference.string()
                                         << "; make them with QUORRIN_UPDATE_REFERENCE=1 (see the top of this file)";
        ASSERT_NE(got.surface, nullptr) << "no picture was written for " << p;
        ASSERT_EQ(got.surface->w, kSmallWidth);
        ASSERT_EQ(got.surface->h, shape.smallHeight);
        const double fraction = desktop_test::differingFraction(got, want, kChannelTolerance);
        if (fraction > kAllowedDifferingFraction) {
            fs::create_directories(kept);
            std::error_code ec;
            fs::copy_file(p, kept / fs::path(p).filename(), fs::copy_options::overwrite_existing, ec);
        }
        EXPECT_LE(fraction, kAllowedDifferingFraction)
            << reference.filename().string() << ": " << fraction * 100 << " % of the pixels differ; this run's picture is kept in "
            << kept.string();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreen, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });
