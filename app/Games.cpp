// The one table of the games: adding a game is a new folder under games/ and one row here. Each
// row names its fields; a field left out keeps its default (GameCatalog.h).
#include "app/Games.h"

#include "common/GameCatalog.h"
#include "games/bee_farming/BeeFarming.h"
#include "games/buzzy_bee/BuzzyBee.h"
#include "games/fly_hunt/FlyHunt.h"
#include "games/hive_defence/HiveDefence.h"
#include "games/hive_repair/HiveRepair.h"
#include "games/maze_collect/MazeCollect.h"
#include "games/nectar_hunt/NectarHunt.h"

namespace {

// Left to right, the selection row shows games 3, 4, 7, 6, 5, 2, 1. The instruction paragraphs are
// as the children read them (the apostrophes are typographic, U+2019).
std::vector<GameEntry> rows() {
    // Table order and selectionSlot are independent: game 1 heads the table yet sits in slot 6,
    // the last, while game 3 takes slot 0. Slots 0 to 6 are each used once, so a new row needs a
    // free one. Game 1 must stay first, because the paused background falls back to the front row
    // when isSelectedLevel matches no game. Games 3, 4 and 5 leave out replayedBy and get None: no
    // shared popup reopens them. The scene fields hold function addresses, so building the table
    // creates no scene. Split instruction literals join without a separator, hence the space
    // ending each piece but the last.
    return {
        {.number = 1, .name = "bee farming", .assetGroup = "bee_farming", .createScene = &BeeFarming::createScene,
         .selectionButton = "ZQ_LS_Level_1.png", .selectionSlot = 6, .pausedBackground = "ZQ_BF_Bg.png",
         .instructions = "You have to direct the bee to flowers by drawing the path. And redirect bees back to their "
                         "hive to make honey. The more you collect nectar the more you score bee points. Make sure "
                         "your bees don\u2019t dive. Be quick.",
         .replayedBy = SharedResult::HoneyScore,
         .pictures = "ZQ_BF_ ZQ_Flower Hand_ round_ LC_NBF_popup UHN_"},
        {.number = 2, .name = "nectar hunt", .assetGroup = "nectar_hunt", .createScene = &NectarHunt::createScene,
         .selectionButton = "ZQ_LS_Level_2.png", .selectionSlot = 5, .pausedBackground = "ZQ_NH_BG_1.png",
         .instructions = "Go for hunting nectars in a beautiful big garden. Just move your fingers on screen to move "
                         "the bee in any direction. Try to collect as much as possible and be the highest scorer.",
         .replayedBy = SharedResult::HoneyScore,
         .pictures = "ZQ_NH_ ZQ_BF_ FH_HP NH_ LC_NBF_popup"},
        {.number = 3, .name = "hive repair", .assetGroup = "hive_repair", .createScene = &HiveRepair::createScene,
         .selectionButton = "ZQ_LS_Level_3.png", .selectionSlot = 0, .pausedBackground = "ZQ_BF_Bg.png",
         .instructions = "Oh, the hive seems to be broken. Fix them by fitting the correct hive blocks. The faster "
                         "you fix the hive, the more you score.",
         .stateValues = &HiveRepair::stateValues,
         .pictures = "ZQ_RH_ ZQ_RV_ LC_RV_"},
        {.number = 4, .name = "hive defence", .assetGroup = "hive_defence", .createScene = &HiveDefence::createScene,
         .selectionButton = "ZQ_LS_Level_4.png", .selectionSlot = 1, .pausedBackground = "ZQ_BF_Bg.png",
         .instructions = "The spiders are attacking the bee hive. Move queen bee left and right and attack the "
                         "spiders to kill them. Don\u2019t let the spiders land on your hive.",
         .pictures = "ZQ_DH_ ZQ_NH_ LC_DN_"},
        {.number = 5, .name = "fly hunt", .assetGroup = "fly_hunt", .createScene = &FlyHunt::createScene,
         .selectionButton = "ZQ_LS_Level_5.png", .selectionSlot = 4, .pausedBackground = "ZQ_BF_Bg.png",
         .instructions = "Drag and drop all the honey bees flying around to your hive. This makes honey and fills "
                         "the bottle. The more you fill the bottle the more you score. Make sure to smash the flies "
                         "and don\u2019t let them enter the bottle to ruin the honey.",
         .pictures = "ZQ_FH_ FH_ ZQ_DH_bee ZQ_DH_blast LC_PopUp_BG"},
        {.number = 6, .name = "buzzy bee", .assetGroup = "buzzy_bee", .createScene = &BuzzyBee::createScene,
         .selectionButton = "ZQ_LS_Level_6.png", .selectionSlot = 3, .pausedBackground = "QV_BB_BG.png",
         .pausedFront = "QV_BB_Front_BG.png",
         .instructions = "Challenging game it is. Keep tapping the bee to keep it flying and pass through the wood "
                         "logs. Collect the nectar on the way. How long can you pass?",
         .replayedBy = SharedResult::HoneyLife,
         .pictures = "QV_BB_ ZQ_BB_ ZQ_SC_ LC_DH_"},
        {.number = 7, .name = "maze collect", .assetGroup = "maze_collect", .createScene = &MazeCollect::createScene,
         .selectionButton = "ZQ_LS_Level_7.png", .selectionSlot = 2, .pausedBackground = "ZQ_SC_BG.png",
         .instructions = "A new kind of maze game. Move bee right, left, up and down to collect the nectars. Collect "
                         "the bee hive for spare bees, as the block which reduces your life takes five of them. "
                         "Avoid hitting the maze walls as well.",
         .beforeMenuStart = &MazeCollect::startFromMenu, .replayedBy = SharedResult::HoneyLife,
         .startOver = &MazeCollect::startOver, .resultSound = "newStar1.mp3", .stateValues = &MazeCollect::stateValues,
         .pictures = "ZQ_SC_ LC_DH_ LU_SC_ LC_SC_"},
    };
}

}  // namespace

// Builds the rows afresh on each call and hands them over as a whole, so a second call, for
// instance from a test, replaces the catalog instead of adding each game twice. The old rows end
// with it: a GameEntry pointer obtained from findGame must not be kept across this call. Start-up
// runs it before the splash scene is created, because screens and popups find a game by its
// number, and findGame has no row to return while the catalog is empty.
void registerGames() { installGameCatalog(rows()); }
