#include "screens/GameScenes.h"

#include "engine/Log.h"
#include "games/bee_farming/Bee_Farming.h"
#include "games/buzzy_bee/Buzzy_Bee.h"
#include "games/fly_hunt/Fly_Hunt.h"
#include "games/hive_defence/Defence_Home.h"
#include "games/hive_repair/Repair_Hive.h"
#include "games/maze_collect/Snake_Collect.h"
#include "games/nectar_hunt/Neture_Hunt.h"

#include <array>

namespace {

using SceneFactory = std::shared_ptr<engine::Scene> (*)();

// The scene factory of game n at index n - 1, in the order of the games' numbers.
constexpr std::array<SceneFactory, 7> kGameScenes{
    &Bee_Farming::createScene,    // 1 bee farming
    &Neture_Hunt::createScene,    // 2 nectar hunt
    &Repair_Hive::createScene,    // 3 hive repair
    &Defence_Home::createScene,   // 4 hive defence
    &Fly_Hunt::createScene,       // 5 fly hunt
    &Buzzy_Bee::createScene,      // 6 buzzy bee
    &Snake_Collect::createScene,  // 7 maze collect
};

}  // namespace

std::shared_ptr<engine::Scene> createGameScene(int n) {
    if (n < 1 || n > static_cast<int>(kGameScenes.size())) {
        engine::log("createGameScene: no game %d", n);
        return nullptr;
    }
    return kGameScenes[static_cast<size_t>(n - 1)]();
}
