// What the desktop and the browser program set up alike before they hand the game to their
// backend: the words the backend shows of the program, the run's random seed, and the game's
// host bridge with the `state` members it reports. The programs only add what is their own
// (the command line, the page's address).
#pragma once

#include "bridge/BackendHost.h"
#include "engine/Host.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

/// What the backend shows of the program: its name, the exit question with its answers and the
/// font to fall back on (the backend names no program).
struct ProgramWords {
    std::string title;
    std::string quitQuestion;
    std::string quitAnswer;
    std::string stayAnswer;
    std::string fallbackFont;
};
/// The desktop's words ("Quit Quorrin?"), or the page's, where the player leaves a page rather
/// than quits a program ("Leave Quorrin?").
ProgramWords programWords(bool inPage);

/// Puts the words into a backend's options (any options type with these five members).
template <class Options>
void describeProgram(Options& options, const ProgramWords& words) {
    options.title = words.title;
    options.quitQuestion = words.quitQuestion;
    options.quitAnswer = words.quitAnswer;
    options.stayAnswer = words.stayAnswer;
    options.fallbackFont = words.fallbackFont;
}

/// The seed of a run: the one asked for; else 1 for a script, which must always play the same;
/// else the clock, so that a player sees new random choices every run.
uint32_t runSeed(std::optional<uint32_t> asked, bool scripted);

/// The game's host bridge over whichever host runs it: a BackendHost installed on the running
/// host's services (shared pictures written to `pictureDir`) while it runs, and the `state`
/// members (the session and the host requests) read from it.
class ProgramHost {
public:
    explicit ProgramHost(std::filesystem::path pictureDir);
    /// For the backend's run: installs the host on the services, takes it down on nullptr.
    engine::HostBridge bridge();
    /// For the scripted mode's `state`.
    engine::StateExtras stateExtras();

private:
    std::filesystem::path pictureDir_;
    std::unique_ptr<BackendHostInstallation> installed_;
};
