// The main screen drawn headless by the real program: a real picture (not blank) that matches the
// stored reference within a tolerance. When the art changes on purpose, regenerate the reference:
//   QUORRIN_UPDATE_REFERENCE=1 build/debug/tests/desktop/desktop_tests --gtest_filter='Screenshot*'
#include "PictureCompare.h"
#include "Process.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using desktop_test::channelDistance;
using desktop_test::Picture;
using desktop_test::runProgram;
using desktop_test::TempDir;

namespace {

const std::string kReference = std::string(QUORRIN_DESKTOP_TEST_DIR) + "/reference/main_screen.png";
// A pixel differs when a channel is off by more than this; a few may (antialiased edges).
constexpr int kChannelTolerance = 24;
// Out of 1024 x 768 = 786432 pixels, up to 7864 may differ; with 7865 the fraction passes 0.01 and
// the test fails.
constexpr double kAllowedDifferingFraction = 0.01;

}  // namespace

TEST(Screenshot, TheMainScreenMatchesItsReference) {
    TempDir dir;
    const std::string shot = dir.file("main_screen.png");
    std::ifstream in(std::string(QUORRIN_DESKTOP_TEST_DIR) + "/scripts/main_screen.txt");
    std::stringstream script;
    // The screenshot command is appended here because its path changes with the temporary folder.
    // The stored script has to end with a newline, or the command would run into its last line.
    script << in.rdbuf() << "screenshot " << shot << "\n";
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the program starts.
    std::ofstream(dir.file("script.txt")) << script.str();
    const auto r = runProgram({QUORRIN_EXE, "--headless", "--seed", "1", "--data-dir", dir.path(), "--assets", QUORRIN_ASSET_DIR,
                               "--size", "1024x768", "--script", dir.file("script.txt")});
    ASSERT_EQ(r.status, 0) << r.err;

    const Picture got(shot);
    ASSERT_NE(got.surface, nullptr) << "no picture was written";
    ASSERT_EQ(got.surface->w, 1024);
    ASSERT_EQ(got.surface->h, 768);

    // Not blank: many colours, and no single colour covers most of the frame.
    std::set<Uint32> colours;
    std::map<Uint32, int> counts;
    // Every fourth pixel each way gives 256 x 192 = 49152 samples; the commonest colour must stay
    // below half, 24576.
    for (int y = 0; y < 768; y += 4) {
        for (int x = 0; x < 1024; x += 4) {
            colours.insert(got.at(x, y));
            ++counts[got.at(x, y)];
        }
    }
    int commonest = 0;
    for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
    EXPECT_GT(colours.size(), 500u);
    EXPECT_LT(commonest, 256 * 192 / 2);

    // Only the variable's presence counts, so even an empty value rewrites the reference. The
    // assertions above have already stopped a missing or wrongly sized picture from getting here.
    if (std::getenv("QUORRIN_UPDATE_REFERENCE") != nullptr) {
        std::filesystem::copy_file(shot, kReference, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference rewritten: " << kReference;
    }
    const Picture want(kReference);
    ASSERT_NE(want.surface, nullptr) << "no reference at " << kReference
                                     << "; make one with QUORRIN_UPDATE_REFERENCE=1 (see the top of this file)";
    ASSERT_EQ(want.surface->w, 1024);
    ASSERT_EQ(want.surface->h, 768);
    long differing = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) differing += channelDistance(got.at(x, y), want.at(x, y)) > kChannelTolerance ? 1 : 0;
    }
    const double fraction = static_cast<double>(differing) / (1024.0 * 768.0);
    const auto kept = std::filesystem::temp_directory_path() / "quorrin-main_screen.actual.png";
    if (fraction > kAllowedDifferingFraction) {
        // With an error code the copy doesn't throw, so a failed copy can't hide the comparison's
        // result.
        std::error_code ec;
        std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing, ec);
    }
    EXPECT_LE(fraction, kAllowedDifferingFraction)
        << differing << " pixels differ; this run's picture is kept as " << kept.string()
        << ". If the art or the drawing changed on purpose, regenerate the reference (see the top of this file).";
}
