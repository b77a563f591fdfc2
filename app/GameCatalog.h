// GameCatalog: what the screens and popups around the games know of each game, one row per game
// looked up by its number (the value of isSelectedLevel). The application registers the rows once
// at start-up (app/Games.cpp); the loading screen, the pause and instruction popups and the shared
// result popups read them, so none of them includes a game.
#pragma once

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

    int number = 0;                      ///< isSelectedLevel of the game (1, 2, ...)
    const char* name = "";               ///< what log lines and tests call it ("bee farming")
    SceneFactory createScene = nullptr;  ///< a new scene of the game
    const char* selectionButton = "";    ///< its button on the selection screen
    int selectionSlot = 0;               ///< its place in the selection row, 0 leftmost
    const char* pausedBackground = "";   ///< drawn behind the pause and instruction popups
    const char* pausedFront = nullptr;   ///< drawn over that background, or nullptr
    std::string instructions;            ///< the instruction popup's paragraph, UTF-8
    Step beforeMenuStart = nullptr;      ///< run by the loading screen just before the game opens
    SharedResult replayedBy = SharedResult::None;  ///< shared result popup whose replay opens this game
    Step beforeResultReplay = nullptr;   ///< run by that popup's replay button before it leaves
    const char* resultSound = nullptr;   ///< that popup's sound for this game; nullptr for its usual one
    /// Its own pictures and sounds where they arrive after the start (the browser's package of the
    /// game, named after its folder under games/); the loading screen waits for them.
    const char* assetGroup = "";
};

/// Makes these rows the catalog, replacing any rows registered before (references to the old
/// rows are no longer valid).
void installGameCatalog(std::vector<GameEntry> rows);
/// Every row, in the order registered.
const std::vector<GameEntry>& gameCatalog();
/// The row of game n, or nullptr when no game has that number (nothing is logged).
const GameEntry* findGame(int n);
/// A new scene of game n; nullptr (and one log line) for a number with no game.
std::shared_ptr<engine::Scene> createGameScene(int n);
