/*
 * Keeps the games' rows in one static vector and looks them up by number with a linear search.
 * Until rows are installed the vector is empty, so lookups give nullptr and startEveryGameOver
 * does nothing.
 */
#include "common/GameCatalog.h"

#include "engine/Log.h"

#include <utility>

namespace {

std::vector<GameEntry>& rows() {
    static std::vector<GameEntry> installed;
    return installed;
}

}  // namespace

void installGameCatalog(std::vector<GameEntry> entries) { rows() = std::move(entries); }

const std::vector<GameEntry>& gameCatalog() { return rows(); }

const GameEntry* findGame(int n) {
    for (const GameEntry& entry : rows()) {
        // The pointer goes into the vector itself, so installing a new catalog invalidates it. If
        // two rows share a number, the first wins.
        if (entry.number == n) return &entry;
    }
    return nullptr;
}

void startEveryGameOver() {
    for (const GameEntry& game : gameCatalog()) {
        if (game.startOver != nullptr) game.startOver();
    }
}

std::shared_ptr<engine::Scene> createGameScene(int n) {
    const GameEntry* entry = findGame(n);
    if (entry == nullptr || entry->createScene == nullptr) {
        engine::log("createGameScene: no game %d", n);
        return nullptr;
    }
    return entry->createScene();
}
