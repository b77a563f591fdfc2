// The one table of the games: adding a game is a new folder under games/ and one row here.
#include "app/Games.h"

#include "app/GameCatalog.h"
#include "app/Globals.h"
#include "games/bee_farming/Bee_Farming.h"
#include "games/buzzy_bee/Buzzy_Bee.h"
#include "games/fly_hunt/Fly_Hunt.h"
#include "games/hive_defence/Defence_Home.h"
#include "games/hive_repair/Repair_Hive.h"
#include "games/maze_collect/Snake_Collect.h"
#include "games/nectar_hunt/Neture_Hunt.h"

namespace {

constexpr int kMazeFirstTarget = 10;

// Starting the maze game from the menu always begins at the first target, whatever a level-up
// left behind; a replay from the pause popup bypasses this and keeps it.
void mazeFromMenu() { SnakeTarget = kMazeFirstTarget; }

// A replay of the maze from its game-over popup starts over at the first play area; the raised
// target stays.
void mazeStartsOver() {
    Snake_HoneyCNT = 0;
    Snake_BeeCNT = 0;
    Snake_which_PlayArea = 0;
}

// Left to right, the selection row shows games 3, 4, 7, 6, 5, 2, 1. The instruction paragraphs are
// as the children read them (the apostrophes are typographic, U+2019).
std::vector<GameEntry> rows() {
    std::vector<GameEntry> games;
    games.push_back({1, "bee farming", &Bee_Farming::createScene, "ZQ_LS_Level_1.png", 6, "ZQ_BF_Bg.png", nullptr,
        "You have to direct the bee to flowers by drawing the path. And redirect bees back to their hive to make "
        "honey. The more you collect nectar the more you score bee points. Make sure your bees don\u2019t dive. Be "
        "quick.",
        nullptr, SharedResult::HoneyScore, nullptr, nullptr, "bee_farming"});
    games.push_back({2, "nectar hunt", &Neture_Hunt::createScene, "ZQ_LS_Level_2.png", 5, "ZQ_NH_BG_1.png", nullptr,
        "Go for hunting nectars in a beautiful big garden. Just move your finders on screen to move the bee in any "
        "direction. Try to collect as much as possible and be a highest scorer.",
        nullptr, SharedResult::HoneyScore, nullptr, nullptr, "nectar_hunt"});
    games.push_back({3, "hive repair", &Repair_Hive::createScene, "ZQ_LS_Level_3.png", 0, "ZQ_BF_Bg.png", nullptr,
        "Oh, the hive seems to be broken. Fix them by fitting the correct hive blocks. The faster you fix the hive, "
        "the more you score bee points.",
        nullptr, SharedResult::None, nullptr, nullptr, "hive_repair"});
    games.push_back({4, "hive defence", &Defence_Home::createScene, "ZQ_LS_Level_4.png", 1, "ZQ_BF_Bg.png", nullptr,
        "The spiders are attacking the bee hive. Move queen bee left and right and attack the spiders to kill them. "
        "Don\u2019t let the spiders land on your hive.",
        nullptr, SharedResult::None, nullptr, nullptr, "hive_defence"});
    games.push_back({5, "fly hunt", &Fly_Hunt::createScene, "ZQ_LS_Level_5.png", 4, "ZQ_BF_Bg.png", nullptr,
        "Drag and drop all the honey bees flying around to your hive. This makes honey and fills the bottle. The more "
        "you fill the bottle the more you score. Make sure to smash the flies and don\u2019t let them enter the "
        "bottle to ruin the honey.",
        nullptr, SharedResult::None, nullptr, nullptr, "fly_hunt"});
    games.push_back({6, "buzzy bee", &Buzzy_Bee::createScene, "ZQ_LS_Level_6.png", 3, "QV_BB_BG.png", "QV_BB_Front_BG.png",
        "Challenging game it is. Keep tapping the bee to keep it flying and pass through the wood logs. Collect the "
        "nectar on the way. How long can you pass?",
        nullptr, SharedResult::HoneyLife, nullptr, nullptr, "buzzy_bee"});
    games.push_back({7, "maze collect", &Snake_Collect::createScene, "ZQ_LS_Level_7.png", 2, "ZQ_SC_BG.png", nullptr,
        "A new kind of maze game. Move bee right, left, up and down to collect the nectars. Collect the bee hive to "
        "increase your chance of being hit by the block which reduces your life. Avoid hitting the maze walls as "
        "well.",
        &mazeFromMenu, SharedResult::HoneyLife, &mazeStartsOver, "newStar1.mp3", "maze_collect"});
    return games;
}

}  // namespace

void registerGames() { installGameCatalog(rows()); }
