#include "screens/GameScenes.h"

#include "engine/Log.h"

// A game joins the table as soon as its folder exists in the tree.
#if __has_include("games/bee_farming/Bee_Farming.h")
#include "games/bee_farming/Bee_Farming.h"
#define QUORRIN_HAS_BEE_FARMING 1
#endif
#if __has_include("games/nectar_hunt/Neture_Hunt.h")
#include "games/nectar_hunt/Neture_Hunt.h"
#define QUORRIN_HAS_NECTAR_HUNT 1
#endif
#if __has_include("games/hive_repair/Repair_Hive.h")
#include "games/hive_repair/Repair_Hive.h"
#define QUORRIN_HAS_HIVE_REPAIR 1
#endif
#if __has_include("games/hive_defence/Defence_Home.h")
#include "games/hive_defence/Defence_Home.h"
#define QUORRIN_HAS_HIVE_DEFENCE 1
#endif
#if __has_include("games/fly_hunt/Fly_Hunt.h")
#include "games/fly_hunt/Fly_Hunt.h"
#define QUORRIN_HAS_FLY_HUNT 1
#endif
#if __has_include("games/buzzy_bee/Buzzy_Bee.h")
#include "games/buzzy_bee/Buzzy_Bee.h"
#define QUORRIN_HAS_BUZZY_BEE 1
#endif
#if __has_include("games/maze_collect/Snake_Collect.h")
#include "games/maze_collect/Snake_Collect.h"
#define QUORRIN_HAS_MAZE_COLLECT 1
#endif

std::shared_ptr<engine::Scene> createGameScene(int n) {
    switch (n) {
#ifdef QUORRIN_HAS_BEE_FARMING
        case 1:
            return Bee_Farming::createScene();
#endif
#ifdef QUORRIN_HAS_NECTAR_HUNT
        case 2:
            return Neture_Hunt::createScene();
#endif
#ifdef QUORRIN_HAS_HIVE_REPAIR
        case 3:
            return Repair_Hive::createScene();
#endif
#ifdef QUORRIN_HAS_HIVE_DEFENCE
        case 4:
            return Defence_Home::createScene();
#endif
#ifdef QUORRIN_HAS_FLY_HUNT
        case 5:
            return Fly_Hunt::createScene();
#endif
#ifdef QUORRIN_HAS_BUZZY_BEE
        case 6:
            return Buzzy_Bee::createScene();
#endif
#ifdef QUORRIN_HAS_MAZE_COLLECT
        case 7:
            return Snake_Collect::createScene();
#endif
        default:
            engine::log("createGameScene: no game %d", n);
            return nullptr;
    }
}
