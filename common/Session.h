// The session: how screens and games hand data to each other within one run, in one object.
// Saved progress lives in the settings store under the keys of SaveKeys.h; the session is never
// saved as such. Every value's start is written once, as its member's initializer: here, or in
// the game's own part (Session::part). The scripted mode's `state` prints the values listed in
// forEachValue, then each game's own (GameEntry::stateValues).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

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
    /// What a game carries from one screen to the next is its own: a struct of the game's
    /// (`<Game>Session.h` in its folder, its start values as member initializers), made here on
    /// first use and dropped with the session. The game's catalog row prints its values.
    template <class Part>
    Part& part() {
        std::shared_ptr<void>& slot = parts_[std::type_index(typeid(Part))];
        if (!slot) slot = std::make_shared<Part>();
        return *static_cast<Part*>(slot.get());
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
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> parts_;
};

/// The one session of the process.
Session& session();

/// Puts the session back to its values at process start (tests start each run from here).
void resetSession();
