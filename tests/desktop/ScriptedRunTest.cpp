// The real `quorrin` program in its scripted mode, as CI and other programs drive it: the
// opening tour checked through `state`, the script errors and their exit statuses, standard
// input answered line by line, the host's exit dialog counted, and the frame loop stopping in
// the background.
#include "Process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using desktop_test::runProgram;
using desktop_test::RunResult;
using desktop_test::TempDir;
using Json = nlohmann::json;

namespace {

const std::string kScripts = std::string(QUORRIN_DESKTOP_TEST_DIR) + "/scripts/";

struct ScriptedRun : ::testing::Test {
    TempDir data;

    std::vector<std::string> args(const std::string& script) const {
        return {QUORRIN_EXE, "--headless", "--seed", "1", "--data-dir", data.path(), "--assets", QUORRIN_ASSET_DIR, "--script", script};
    }
    // Runs script text (written to a file) and returns the result.
    RunResult run(const std::string& text) const {
        const std::string path = data.file("script.txt");
        std::ofstream(path) << text;
        return runProgram(args(path));
    }
    static std::vector<Json> states(const RunResult& r) {
        std::vector<Json> out;
        for (const std::string& line : r.outLines()) out.push_back(Json::parse(line));
        return out;
    }
    static std::vector<std::string> layers(const Json& state) {
        std::vector<std::string> out;
        for (const Json& s : state["scenes"]) out.push_back(s["layer"].is_string() ? s["layer"].get<std::string>() : "");
        return out;
    }
};

using Layers = std::vector<std::string>;

}  // namespace

TEST_F(ScriptedRun, TheOpeningTourFromStartUpToTheSelectionScreen) {
    const RunResult r = runProgram(args(kScripts + "tour.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Json> s = states(r);
    ASSERT_EQ(s.size(), 6u) << r.out;

    // 1: start-up ran: the store is seeded, the music plays at 0.2, the splash locks input.
    EXPECT_EQ(s[0]["time"], 0.0);
    EXPECT_EQ(layers(s[0]), Layers{"SplashScreen"});
    EXPECT_EQ(s[0]["audio"]["music"], "ThrumbleBG.mp3");
    EXPECT_EQ(s[0]["audio"]["musicPlaying"], true);
    EXPECT_EQ(s[0]["audio"]["musicVolume"], 0.2);
    EXPECT_EQ(s[0]["audio"]["effectsVolume"], 1.0);
    EXPECT_EQ(s[0]["input"]["dispatcher"], false);
    EXPECT_EQ(s[0]["fading"], false);
    EXPECT_EQ(s[0]["store"]["PG_FirstTimeLaunch"], true);
    EXPECT_EQ(s[0]["store"]["isLevelBestScore15"], 0);
    EXPECT_EQ(s[0]["store"].size(), 23u);
    EXPECT_EQ(s[0]["session"]["currentGame"], 7);
    EXPECT_EQ(s[0]["session"]["spriteScaleX"], 0.75);
    EXPECT_EQ(s[0]["session"]["compactLayout"], true);
    EXPECT_EQ(s[0]["session"]["bestScores"].size(), 20u);
    EXPECT_FALSE(s[0]["session"].contains("tutorialHand"));
    EXPECT_EQ(s[0]["host"]["exitpopup"], 0);

    // 2: the main screen replaced the splash at once; its first second ignores input.
    EXPECT_EQ(s[1]["time"], 2.1);
    EXPECT_EQ(layers(s[1]), Layers{"MainScreen"});
    EXPECT_EQ(s[1]["fading"], false);
    EXPECT_EQ(s[1]["input"]["dispatcher"], false);
    EXPECT_EQ(s[1]["session"]["currentGame"], 1);

    // 3: input is open.
    EXPECT_EQ(s[2]["input"]["dispatcher"], true);
    EXPECT_EQ(s[2]["audio"]["effects"], Json::array());

    // 4: play locks input at once and plays the tap sound; the scene has not changed yet.
    EXPECT_EQ(s[3]["input"]["dispatcher"], false);
    EXPECT_EQ(s[3]["audio"]["effects"], Json::array({"tap button.mp3"}));
    EXPECT_EQ(layers(s[3]), Layers{"MainScreen"});

    // 5: after the 0.4 s press feedback the fade runs; the scene faded to is on top.
    EXPECT_EQ(s[4]["fading"], true);
    EXPECT_EQ(layers(s[4]), Layers{"SelectionScreen"});
    EXPECT_EQ(s[4]["audio"]["music"], "ThrumbleBG.mp3");

    // 6: the fade is over and the selection screen took input back after its first second.
    EXPECT_EQ(s[5]["fading"], false);
    EXPECT_EQ(layers(s[5]), Layers{"SelectionScreen"});
    EXPECT_EQ(s[5]["input"]["dispatcher"], true);
    EXPECT_EQ(s[5]["audio"]["musicVolume"], 0.2);
}

TEST_F(ScriptedRun, ABadLineStopsTheRunWithStatusTwoNamingTheLine) {
    struct Case {
        std::string script;
        const char* message;
    };
    const Case cases[] = {
        {"state\nwait 1\njump 3\nstate\n", "line 3: unknown command \"jump\""},
        {"# comment\n\nwait -2\n", "line 3: wait needs"},
        {"tap 10\n", "line 1: tap needs"},
        {"state\nwait 1e308\n", "line 2: wait needs"},
        {"drag 0 0 1e30 1e30 10 1\n", "line 1: drag needs"},
        {"wait 0x10\n", "line 1: wait needs"},
        {"state\n" + std::string(5000, ' ') + "state\n", "line 2: is longer than 4096 characters"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "a file is checked before it runs";
    }
    // No line ends at all: refused at the cap, from a file or from standard input, at no cost in memory.
    const RunResult zeros = runProgram(args("/dev/zero"));
    EXPECT_EQ(zeros.status, 2);
    EXPECT_NE(zeros.err.find("/dev/zero line 1: is longer than"), std::string::npos) << zeros.err;
    const RunResult piped = runProgram(args("-"), std::string(100000, 'x'));
    EXPECT_EQ(piped.status, 2);
    EXPECT_NE(piped.err.find("standard input line 1: is longer than"), std::string::npos) << piped.err;
    // A read that fails is no end of the script.
    const RunResult unreadable = runProgram(args("/proc/self/mem"));
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_NE(unreadable.err.find("cannot be read"), std::string::npos) << unreadable.err;
    const RunResult missing = runProgram(args(data.file("no_such_script.txt")));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos);
    const RunResult folder = runProgram(args(data.path()));
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("is a folder"), std::string::npos) << folder.err;
}

TEST_F(ScriptedRun, ASecondCopyOnTheDataFolderSaysSoAndPlaysOn) {
    desktop_test::Child first(args("-"));
    first.writeLine("wait 3");
    first.writeLine("state");
    ASSERT_TRUE(first.readLine(20000).has_value()) << "the first copy answers";
    const RunResult second = run("wait 3\nstate\nquit\n");
    EXPECT_EQ(second.status, 0) << "the second copy plays";
    EXPECT_NE(second.err.find("Another copy is already running"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("keeps what is earned here"), std::string::npos);
    first.writeLine("quit");
    EXPECT_EQ(first.finish(), 0);
    // With the first copy gone the folder is free again: a third run saves.
    const RunResult third = run("quit\n");
    EXPECT_EQ(third.err.find("Another copy"), std::string::npos) << third.err;
}

TEST_F(ScriptedRun, OptionsThatWouldBeTakenQuietlyAreRefused) {
    const std::string script = data.file("script.txt");
    std::ofstream(script) << "quit\n";
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    const Case cases[] = {
        {{"--data-dir", ""}, "--data-dir: an empty folder name is no folder"},
        {{"--seed", "0x10"}, "--seed: expected a decimal number"},
        {{"--seed", "-1"}, "--seed: expected a decimal number"},
        {{"--seed", "4294967296"}, "--seed: expected a decimal number"},
        {{"--fullscreen", "--windowed"}, "--fullscreen and --windowed ask for opposite things"},
    };
    const auto with = [&script](std::vector<std::string> options) {
        std::vector<std::string> a = {QUORRIN_EXE, "--headless", "--assets", QUORRIN_ASSET_DIR, "--script", script};
        a.insert(a.end(), options.begin(), options.end());
        return a;
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = c.options;
        if (options[0] != "--data-dir") options.insert(options.end(), {"--data-dir", data.path()});
        const RunResult r = runProgram(with(options));
        EXPECT_NE(r.status, 0) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // A leading zero is still decimal: 010 is ten, the same run as 10.
    std::ofstream(script) << "wait 30\nstate\nquit\n";
    const auto ten = with({"--data-dir", data.path(), "--seed", "10"});
    const auto padded = with({"--data-dir", data.path(), "--seed", "010"});
    const RunResult a = runProgram(ten), b = runProgram(padded);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
}

TEST_F(ScriptedRun, AWindowSizeOutOfRangeIsRefused) {
    const std::string script = data.file("script.txt");
    std::ofstream(script) << "quit\n";
    for (const char* size : {"4294967360x768", "1024x4294967360", "-1024x768", "63x768", "16385x768", "1024x", "x768", "1024 x768",
                             "+1024x768", "1024x768x2"}) {
        std::vector<std::string> a = args(script);
        a.insert(a.end(), {"--size", size});
        const RunResult r = runProgram(a);
        EXPECT_NE(r.status, 0) << size;
        EXPECT_NE(r.err.find("--size"), std::string::npos) << size << ": " << r.err;
    }
    std::vector<std::string> a = args(script);
    a.insert(a.end(), {"--size", "16384x64"});
    EXPECT_EQ(runProgram(a).status, 0);
}

TEST_F(ScriptedRun, AFailedExpectationExitsWithStatusOneAndSaysWhatWasFound) {
    const RunResult r = run("wait 2.5\nexpect scene MainScreen\nexpect scene SelectionScreen\nstate\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 3: expected scene SelectionScreen, but the top scene is MainScreen"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(ScriptedRun, StandardInputIsAnsweredLineByLine) {
    desktop_test::Child game(args("-"));
    game.writeLine("state");
    // The answer comes while the input is still open: another program can wait for it.
    auto line = game.readLine(20000);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(Json::parse(*line)["scenes"][0]["layer"], "SplashScreen");
    game.writeLine("wait 2.5");
    game.writeLine("tree");
    line = game.readLine(20000);
    ASSERT_TRUE(line.has_value());
    bool play = false;
    const Json tree = Json::parse(*line);
    for (const Json& n : tree["nodes"]) {
        if (n["picture"] == "ZQ_MS_play.png") {
            play = n["layer"] == "MainScreen" && n["class"] == "Sprite" && n["visible"] == true;
            const Json& box = n["box"];
            EXPECT_NEAR(box[0].get<double>() + box[2].get<double>() / 2, 506, 1);
            EXPECT_NEAR(box[1].get<double>() + box[3].get<double>() / 2, 194, 1);
        }
    }
    EXPECT_TRUE(play);
    game.writeLine("wait x");
    EXPECT_EQ(game.finish(), 2);
}

TEST_F(ScriptedRun, TheBackKeyOnTheMainScreenAsksTheHostOncePerRelease) {
    const RunResult r = run("wait 3\nkey back\nstate\nwait 4.5\nkey back\nstate\nkey back\nstate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Json> s = states(r);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0]["host"]["exitpopup"], 0);  // the main screen's back key is live only after 2 s
    EXPECT_EQ(s[1]["host"]["exitpopup"], 1);
    EXPECT_EQ(s[2]["host"]["exitpopup"], 2);
    EXPECT_EQ(layers(s[2]), Layers{"MainScreen"});  // no dialog in the scripted mode: the game goes on
}

TEST_F(ScriptedRun, InTheBackgroundTheGameStandsStill) {
    const RunResult r = run("wait 1\nbackground\nstate\nwait 5\nstate\nforeground\nwait 1.5\nstate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Json> s = states(r);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0]["animating"], false);
    EXPECT_EQ(s[0]["audio"]["musicPlaying"], false);
    EXPECT_EQ(s[0]["audio"]["effectsPaused"], true);
    EXPECT_EQ(s[1]["time"], 1.0);  // no game time passed
    EXPECT_EQ(layers(s[1]), Layers{"SplashScreen"});
    EXPECT_EQ(s[2]["animating"], true);
    EXPECT_EQ(s[2]["audio"]["musicPlaying"], true);
    EXPECT_EQ(s[2]["time"], 2.5);
    EXPECT_EQ(layers(s[2]), Layers{"MainScreen"});
}

TEST_F(ScriptedRun, TheSecondLaunchKeepsTheStore) {
    ASSERT_EQ(run("quit\n").status, 0);
    const std::string db = data.file("settings.db");
    EXPECT_TRUE(std::ifstream(db).good());
    const RunResult again = run("state\n");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(states(again).at(0)["store"]["PG_FirstTimeLaunch"], true);
}

TEST_F(ScriptedRun, TheMouseWheelScrollsTheGameRowAsADragOfTheSameLengthWould) {
    // the selection screen after the tour, then the row moved by four notches of the wheel, and
    // in another run by a drag of four notches' length (64 points each): the buttons end alike
    auto buttonsAfter = [this](const std::string& move) {
        std::ifstream tour(kScripts + "tour.txt");
        std::string text((std::istreambuf_iterator<char>(tour)), std::istreambuf_iterator<char>());
        text = text.substr(0, text.rfind("quit")) + move + "\nwait 1\ntree\nquit\n";
        const RunResult r = run(text);
        EXPECT_EQ(r.status, 0) << r.err;
        const std::vector<Json> lines = states(r);
        std::vector<Json> boxes;
        if (lines.empty()) return boxes;
        for (const Json& n : lines.back()["nodes"]) {
            if (n["class"] == "Button" && n["picture"].is_string() && n["picture"].get<std::string>().rfind("ZQ_LS_Level_", 0) == 0) {
                boxes.push_back(n["box"]);
            }
        }
        return boxes;
    };
    const auto still = buttonsAfter("");
    const auto wheeled = buttonsAfter("wheel 600 450 -4");
    const auto dragged = buttonsAfter("drag 856 450 600 450 16 0.3");
    ASSERT_EQ(still.size(), 7u);
    EXPECT_EQ(wheeled, dragged);
    EXPECT_EQ(wheeled[0][0].get<double>(), still[0][0].get<double>() - 256);
    // and back up: where it started
    EXPECT_EQ(buttonsAfter("wheel 600 450 -4\nwheel 600 450 4"), still);
}

TEST_F(ScriptedRun, FromTheBuildTreeTheProgramFindsTheAssetsLinkedBesideIt) {
    // no --assets: the build puts an "assets" link next to the program; no picture is missing
    const RunResult r = runProgram({QUORRIN_EXE, "--headless", "--data-dir", data.path(), "--script", kScripts + "tour.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(states(r).size(), 6u);
    EXPECT_EQ(r.err.find("placeholder"), std::string::npos) << r.err;
    const RunResult help = runProgram({QUORRIN_EXE, "--help"});
    EXPECT_NE(help.out.find("/assets"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("settings.db"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--reset-progress"), std::string::npos) << help.out;
}
