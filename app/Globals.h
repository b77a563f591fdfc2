// The game globals: how screens hand data to each other within one run. Saved progress lives in
// the settings store under the keys of SaveKeys.h; these variables are never saved as such.
#pragma once

#include <string>

class Hand_Indication;

/// Number of the current game, 1 to 7 (1 bee farming … 7 maze collect).
extern int isSelectedLevel;
/// Background music on (1) or off (0); not saved.
extern int isMusic;
/// Sound effects on (1) or off (0); not saved.
extern int isVocal;
/// Extra horizontal factor for many sprites; 0.75 after start-up.
extern float Scale_XY;
/// Compact layout switch; true on every device after start-up.
extern bool isIphon5;
/// Bee Points: +1 per delivery in bee farming, spent on the second hive.
extern int isTotalScore_BeeeNeture;
/// Lifetime honey total over all games.
extern int isTotalHoneyBees;
/// Number of entries of isLevelBestScore; start-up loads indices 0 to 15.
constexpr int kBestScoreSlots = 20;
/// Best score per game, indexed by game number.
extern int isLevelBestScore[kBestScoreSlots];
/// Score of games 1 and 2 handed to their result popup.
extern int Neture_BeeFarmHoneyCNT;
/// Jars filled in game 5.
extern int JarFillCNT;
/// Score of games 3, 4, 6 and of a lost game 7.
extern int isDefenceHoneyLife;
/// Result flag of games 3, 4, 6 and 7 (true = well done).
extern bool isdefenceDone;
/// Completion time of game 3 as "HH:MM:SS".
extern std::string strTime;
/// Hive shape of game 3, 0 to 4.
extern int WhichShape;
/// Nectar to collect in the current play area of game 7.
extern int SnakeTarget;
/// Maze layout of game 7.
extern int Snake_which_PlayArea;
/// Bees collected in game 7.
extern int Snake_BeeCNT;
/// Nectar collected in game 7.
extern int Snake_HoneyCNT;
/// The tutorial hand layer of game 1 (owned by the scene graph), or nullptr.
extern Hand_Indication* hnd_BF;

/// Puts every global back to its value at process start (tests start each run from here).
void resetGlobals();
