/*
 * Defines the game globals with their start values and can restore them all. Each start value is
 * written twice, here and in resetGlobals, so a change or a new global must go in both places.
 */
#include "app/Globals.h"

int isSelectedLevel = 7;
int isMusic = 1;
int isVocal = 1;
float Scale_XY = 1.0f;
bool isIphon5 = false;
int isTotalScore_BeeeNeture = 0;
int isTotalHoneyBees = 0;
int isLevelBestScore[kBestScoreSlots] = {};
int Neture_BeeFarmHoneyCNT = 0;
int JarFillCNT = 0;
int isDefenceHoneyLife = 0;
bool isdefenceDone = false;
std::string strTime = "00:00:00";
int WhichShape = 0;
// Same value as kMazeFirstTarget in app/Games.cpp, which a menu start of game 7 restores.
int SnakeTarget = 10;
int Snake_which_PlayArea = 0;
int Snake_BeeCNT = 0;
int Snake_HoneyCNT = 0;
Hand_Indication* hnd_BF = nullptr;

void resetGlobals() {
    isSelectedLevel = 7;
    isMusic = 1;
    isVocal = 1;
    Scale_XY = 1.0f;
    isIphon5 = false;
    isTotalScore_BeeeNeture = 0;
    isTotalHoneyBees = 0;
    for (int& best : isLevelBestScore) best = 0;
    Neture_BeeFarmHoneyCNT = 0;
    JarFillCNT = 0;
    isDefenceHoneyLife = 0;
    isdefenceDone = false;
    strTime = "00:00:00";
    WhichShape = 0;
    SnakeTarget = 10;
    Snake_which_PlayArea = 0;
    Snake_BeeCNT = 0;
    Snake_HoneyCNT = 0;
    // Only forgets the pointer; the layer belongs to the scene graph and is not deleted.
    hnd_BF = nullptr;
}
