// How the program fits its 1024 x 768 design area to the window: --fit shape (the default, one
// scale for both axes), --fit stretch (each axis stretched on its own), and an upright window,
// which shows the turn picture with the game waiting behind it.
#include "PictureCompare.h"
#include "Process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using desktop_test::runProgram;
using desktop_test::RunResult;
using desktop_test::TempDir;
using Json = nlohmann::json;

namespace {

RunResult runAt(TempDir& dir, const std::string& size, const std::string& script, std::vector<std::string> extra = {}) {
    std::ofstream(dir.file("script.txt")) << script;
    std::vector<std::string> args{QUORRIN_EXE, "--headless", "--seed", "1", "--data-dir", dir.path(), "--assets", QUORRIN_ASSET_DIR,
                                  "--size", size, "--script", dir.file("script.txt")};
    args.insert(args.end(), extra.begin(), extra.end());
    return runProgram(args);
}

std::vector<Json> lines(const std::string& out) {
    std::vector<Json> all;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '{') all.push_back(Json::parse(line));
    return all;
}

// Width-to-height ratio of the main screen's garden on the screen.
double gardenRatio(const Json& tree) {
    for (const Json& n : tree["nodes"])
        if (n["picture"] == "ZQ_MS_BG.png") return n["scale"][0].get<double>() / n["scale"][1].get<double>();
    return 0;
}

const char* kMainScreen = "wait 3.3\nexpect scene MainScreen\ntree\n";

}  // namespace

TEST(FitOption, TheTrueShapeIsTheDefaultAndStretchStretchesEachAxisOnItsOwn) {
    TempDir a, b;
    const RunResult shape = runAt(a, "1920x1080", kMainScreen);
    const RunResult stretch = runAt(b, "1920x1080", kMainScreen, {"--fit", "stretch"});
    ASSERT_EQ(shape.status, 0) << shape.err;
    ASSERT_EQ(stretch.status, 0) << stretch.err;
    EXPECT_NEAR(gardenRatio(lines(shape.out).at(0)), 1.0, 1e-4);
    EXPECT_NEAR(gardenRatio(lines(stretch.out).at(0)), (1920.0 / 1024) / (1080.0 / 768), 1e-4);
}

TEST(FitOption, AnotherFitIsRefused) {
    TempDir dir;
    const RunResult r = runAt(dir, "1024x768", "quit\n", {"--fit", "squash"});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("--fit"), std::string::npos) << r.err;
}

TEST(FitOption, AnUprightWindowShowsTheTurnPictureAndTheGameWaits) {
    TempDir dir;
    const RunResult r = runAt(dir, "600x900", "state\nwait 5\nstate\nscreenshot " + dir.file("turn.png") + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Json> states = lines(r.out);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[1]["animating"].get<bool>());
    EXPECT_EQ(states[0]["time"], states[1]["time"]);
    EXPECT_EQ(states[1]["scenes"][0]["layer"], "SplashScreen");  // the splash waits too
    const desktop_test::Picture shot(dir.file("turn.png"));
    ASSERT_NE(shot.surface, nullptr);
    ASSERT_EQ(shot.surface->w, 600);
    EXPECT_EQ(shot.at(5, 5), 0xFFD45EU);  // the honey ground around the picture
    EXPECT_NE(shot.at(300, 450), 0xFFD45EU);
}
