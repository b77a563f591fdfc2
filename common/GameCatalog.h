// GameCatalog: what the screens and popups around the games know of each game, one row per game
// looked up by its number (the value of currentGame). The application registers the rows once
// at start-up (app/Games.cpp); the loading screen, the pause and instruction popups and the shared
// result popups read them, so none of them includes a game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

/// The result popups that close more than one game; a row names the one whose replay button
/// opens that game again.
enum class SharedResult { None, HoneyScore, HoneyLife };

/// One game as the rest of the program sees it.
struct GameEntry {
    using SceneFactory = std::shared_ptr<engine::Scene> (*)();
    using Step = void (*)();
    /// Receives one named value of the game's own session part, for the scripted mode's `state`.
    using ValueWriter = std::function<void(const char* name, int value)>;

    int number = 0;                      ///< currentGame of the game (1, 2, ...)
    const char* name = "";               ///< what log lines and tests call it ("bee farming")
    /// Its own pictures and sounds where they arrive after the start (the browser's package of the
    /// game, named after its folder under games/); the loading screen waits for them.
    const char* assetGroup = "";
    SceneFactory createScene = nullptr;  ///< a new scene of the game
    const char* selectionButton = "";    ///< its button on the selection screen
    int selectionSlot = 0;               ///< its place in the selection row, 0 leftmost
    const char* pausedBackground = "";   ///< drawn behind the pause and instruction popups
    const char* pausedFront = nullptr;   ///< drawn over that background, or nullptr
    std::string instructions;            ///< the instruction popup's paragraph, UTF-8
    Step beforeMenuStart = nullptr;      ///< run by the loading screen just before the game opens
    SharedResult replayedBy = SharedResult::None;  ///< shared result popup whose replay opens this game
    Step startOver = nullptr;            ///< puts what the game carries between screens back to its start:
                                         ///< run for every game by the selection screen and the pause popup's
                                         ///< replay, and for this game by its shared result popup's replay
    const char* resultSound = nullptr;   ///< that popup's sound for this game; nullptr for its usual one
    void (*stateValues)(const ValueWriter& write) = nullptr;  ///< writes the values of its session part
    const char* pictures = "";           ///< file-name prefixes of every picture the game may show, space-separated
};

/// Makes these rows the catalog, replacing any rows registered before (references to the old
/// rows are no longer valid).
void installGameCatalog(std::vector<GameEntry> rows);
/// Every row, in the order registered.
const std::vector<GameEntry>& gameCatalog();
/// The row of game n, or nullptr when no game has that number (nothing is logged).
const GameEntry* findGame(int n);
/// Runs every game's startOver hook.
void startEveryGameOver();
/// A new scene of game n; nullptr (and one log line) for a number with no game.
std::shared_ptr<engine::Scene> createGameScene(int n);
