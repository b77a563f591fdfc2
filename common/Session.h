// The session: how screens and games hand data to each other within one run, in one object.
// Saved progress lives in the settings store under the keys of SaveKeys.h; the session is never
// saved as such. Every value's start is written once, here, as its member's initializer; the
// scripted mode's `state` prints the values listed in forEachValue.
#pragma once

#include <string>

class TutorialHand;

/// Number of entries of Session::bestScores; start-up loads indices 0 to 15.
constexpr int kBestScoreSlots = 20;

struct Session {
    /// Number of the current game, 1 to 7 (1 bee farming … 7 maze collect).
    int currentGame = 7;
    /// Background music on (1) or off (0); not saved.
    int musicOn = 1;
    /// Sound effects on (1) or off (0); not saved.
    int effectsOn = 1;
    /// Extra horizontal factor for many sprites; 0.75 after start-up.
    float spriteScaleX = 1.0f;
    /// Compact layout switch; true on every device after start-up.
    bool compactLayout = false;
    /// Bee points: +1 per delivery in bee farming, spent on the second hive.
    int beePoints = 0;
    /// Lifetime honey total over all games.
    int totalHoney = 0;
    /// Best score per game, indexed by game number.
    int bestScores[kBestScoreSlots] = {};
    /// Score of games 1 and 2 handed to their result popup.
    int honeyScore = 0;
    /// Jars filled in game 5.
    int jarsFilled = 0;
    /// Score of games 3, 4, 6 and of a lost game 7.
    int honeyLife = 0;
    /// Result flag of games 3, 4, 6 and 7 (true = well done).
    bool wellDone = false;
    /// Completion time of game 3 as "HH:MM:SS".
    std::string repairTime = "00:00:00";
    /// Hive shape of game 3, 0 to 4.
    int hiveShape = 0;
    /// Nectar to collect in the current play area of game 7.
    int mazeTarget = 10;
    /// Maze layout of game 7.
    int mazePlayArea = 0;
    /// Bees collected in game 7.
    int mazeBees = 0;
    /// Nectar collected in game 7.
    int mazeNectar = 0;
    /// The tutorial hand layer of game 1 (owned by the scene graph), or nullptr. Not a value: not
    /// printed.
    TutorialHand* tutorialHand = nullptr;

    /// Starts the maze afresh at its first play area: no bees, no nectar. The target stays.
    void startMazeOver() {
        mazeNectar = 0;
        mazeBees = 0;
        mazePlayArea = 0;
    }

    /// Calls `visit(name, value)` for every value of the session, in the order `state` prints them.
    template <class Visit>
    void forEachValue(Visit&& visit) const {
        visit("currentGame", currentGame);
        visit("musicOn", musicOn);
        visit("effectsOn", effectsOn);
        visit("spriteScaleX", spriteScaleX);
        visit("compactLayout", compactLayout);
        visit("beePoints", beePoints);
        visit("totalHoney", totalHoney);
        visit("bestScores", bestScores);
        visit("honeyScore", honeyScore);
        visit("jarsFilled", jarsFilled);
        visit("honeyLife", honeyLife);
        visit("wellDone", wellDone);
        visit("repairTime", repairTime);
        visit("hiveShape", hiveShape);
        visit("mazeTarget", mazeTarget);
        visit("mazePlayArea", mazePlayArea);
        visit("mazeBees", mazeBees);
        visit("mazeNectar", mazeNectar);
    }
};

/// The one session of the process.
Session& session();

/// Puts the session back to its values at process start (tests start each run from here).
void resetSession();
