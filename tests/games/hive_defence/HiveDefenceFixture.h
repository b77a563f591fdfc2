// Fixture of hive defence: a game on a fresh headless engine, started the way the loading screen
// starts it (game 4, compact layout, spriteScaleX 0.75), with ways to quieten the game's own supply of
// shots and spiders and to put a shot, a spider or a web exactly where a case needs it.
//
// Nothing here assumes the size of a picture: where a case needs two things to meet, it places
// them by their bounding boxes as the engine reports them (64 x 64 placeholders until the art is
// drawn, the real sizes after).
#pragma once

#include "engine/Sprite.h"
#include "games/hive_defence/HiveDefence.h"
#include "support/GameFixture.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace defence_test {

class DefenceTest : public GameTest<HiveDefence, GameHarness> {
protected:
    void SetUp() override { startGame(); }

    /// Runs a new game (in place of the one running, if any); by default its instructions count as
    /// seen, so no popup gets in the way.
    void startGame(bool instructionsSeen = true);

    /// Steps until the game's touches are live (its first second).
    void toTouchesLive();
    /// A finger down on the queen's centre, one move to x (and y), up: a child's drag.
    void dragQueenTo(float x, float y = 166);

    /// The game makes no shots, spiders or big spiders of its own from now on, and what it has
    /// already made is gone: a case then sets up exactly its own.
    void quieten();
    /// Lets the queen fire by herself again (the next shot in 0.3 s).
    void resumeFire() { game->shootCycle(); }
    /// A shot in the next shot slot at `at`; with `flying` it goes on up as a shot does, else it stays.
    int placeShot(engine::Vec2 at, bool flying = false);
    /// A spider in the next spider slot at `at`, stopped there (it never lands).
    int placeSpider(engine::Vec2 at);
    /// A web in the next web slot at `at`, stopped there (it never lands).
    int placeWeb(engine::Vec2 at);
    /// Brings the big spider in and holds it at `at`, dropping no webs.
    void holdBigSpiderAt(engine::Vec2 at);

    /// Slots of a table that hold a sprite.
    std::vector<int> usedShots() const;
    std::vector<int> usedSpiders() const;
    std::vector<int> usedWebs() const;
    /// Every node of the running scene, the scene included.
    int nodesInScene() const;
    /// Actions running on all the nodes of the running scene.
    int actionsInScene() const;
    /// The damage counter on the hive's tag (1 = whole).
    int hiveTag() const { return game->hive()->tag(); }
};

/// The queen as a player bot that keeps the game alive: every frame she moves under the threat
/// that would reach the hive first and that no shot in flight will take (spiders, then webs), or
/// under the big spider when nothing else needs her.
class QueenBot {
public:
    QueenBot(GameHarness& h, HiveDefence& game) : h_(h), game_(game) {}
    /// Moves the queen for this frame (a drag, as a finger does).
    void play();

private:
    /// Where a shot would have to leave from to hit x.
    float queenXFor(float x) const;
    GameHarness& h_;
    HiveDefence& game_;
};

}  // namespace defence_test
