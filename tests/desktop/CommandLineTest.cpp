// The program's command line as a parent meets it: a --help in plain words, the licence in
// --version, status 2 for anything it does not understand, and an --assets folder without the
// game's pictures refused with the same message as no assets at all.
#include "Process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using desktop_test::runProgram;

TEST(CommandLine, HelpSpeaksOfFoldersSizesAndFilesNotOfTheParser) {
    const auto r = runProgram({QUORRIN_EXE, "--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* shown : {"--data-dir FOLDER", "--assets FOLDER", "--size WxH", "--script FILE", "--seed N", "--fullscreen",
                              "--windowed"}) {
        // The whole help text is added to a failure, so the wording that was printed can be seen
        // at once.
        EXPECT_NE(r.out.find(shown), std::string::npos) << shown << "\n" << r.out;
    }
    for (const char* internal : {"TEXT", "{false}", "Needs:", "Excludes:", ":DIR", "UINT"}) {
        EXPECT_EQ(r.out.find(internal), std::string::npos) << internal << "\n" << r.out;
    }
}

TEST(CommandLine, VersionNamesTheLicences) {
    const auto r = runProgram({QUORRIN_EXE, "--version"});
    EXPECT_EQ(r.status, 0);
    for (const char* licence : {"GPL-3.0-or-later", "CC-BY-SA-4.0", "OFL-1.1"}) {
        EXPECT_NE(r.out.find(licence), std::string::npos) << r.out;
    }
}

TEST(CommandLine, WhatItDoesNotUnderstandEndsWithStatusTwo) {
    desktop_test::TempDir data;
    // The data folder is a temporary one, so no run touches the progress of a real player.
    const std::vector<std::vector<std::string>> lines = {
        {"--bogus"},
        {"--size", "3x3"},
        {"--assets", data.file("none")},
        {"--headless"},
        {"--script", "-"},
        {"--fullscreen", "--windowed"},
        {"stray"},
    };
    // Each line is wrong in its own way: an unknown option, a size of 3x3, a folder that does not
    // exist, --headless and --script each without the other, two window modes at once, and a stray
    // word. They run one at a time, so one refusal cannot hide another.
    for (const auto& line : lines) {
        std::vector<std::string> args{QUORRIN_EXE, "--data-dir", data.path()};
        args.insert(args.end(), line.begin(), line.end());
        const auto r = runProgram(args);
        EXPECT_EQ(r.status, 2) << line.front() << ": " << r.err;
        // The status alone is not enough; something must also be written to the error stream.
        EXPECT_FALSE(r.err.empty()) << line.front();
    }
}

TEST(CommandLine, AnAssetsFolderWithoutTheGamesPicturesIsNotFound) {
    desktop_test::TempDir data, empty;
    // The script is given as "-" and its text is passed along as the second argument. If the empty
    // folder were accepted after all, the run would quit at once and the status check would fail.
    const auto r = runProgram({QUORRIN_EXE, "--headless", "--script", "-", "--data-dir", data.path(), "--assets", empty.path()},
                              "quit\n");
    // The folder exists, so the command line itself is valid and the status is 1; a folder that is
    // not there gives 2 in the test above.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("were not found"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(empty.path()), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("placeholder"), std::string::npos) << r.err;
}
