// A maze collect game on the headless harness, started as the loading screen starts it after
// start-up (game 7, compact layout, spriteScaleX 0.75), with its first second of locked input past.
//
// The field's hit tests depend on picture sizes, and most of the art is still a placeholder. So
// the fixture gives the field the sizes the game is drawn for (kArt below; the head is the real
// 60 x 60 "CloseSelected.png") and takes the nectar and the comb out of play until a test puts
// one where it wants it. MazeCollectFieldTest checks that the drawn art keeps to these sizes'
// rules once it exists.
#pragma once

#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "games/maze_collect/MazeCollect.h"
#include "games/maze_collect/MazeCollectSession.h"
#include "games/maze_collect/MazeCollectTables.h"
#include "games/maze_collect/MazeLevelUp.h"
#include "results/HoneyLifeResult.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

/// The picture sizes (pixels) the field is drawn for; the nectar, comb, trap and head show at 0.75 of their width.
namespace kArt {
inline constexpr engine::Size head{60, 60};
inline constexpr engine::Size marker{40, 40};
inline constexpr engine::Size block{56, 56};
inline constexpr engine::Size nectar{72, 54};
inline constexpr engine::Size comb{72, 54};
inline constexpr engine::Size trap{80, 68};
}  // namespace kArt

/// The session a maze collect game starts from.
struct MazeStart {
    int area = 0;
    int target = 10;
    int honey = 0;
    int bees = 0;
};

class MazeCollectTest : public GameTest<MazeCollect> {
protected:
    /// Runs a new game from `s`, pins the art sizes, clears nectar and comb and steps through the first second.
    void startGame(MazeStart s = {}) {
        startUpSession(7);
        mazeCollectSession().playArea = s.area;
        mazeCollectSession().target = s.target;
        mazeCollectSession().nectar = s.honey;
        mazeCollectSession().bees = s.bees;
        engine::settings().setBool(savekeys::levelFirstTime(7), true);
        ASSERT_NO_FATAL_FAILURE(runGame());
        pinArt();
        game->nectar()->setVisible(false);
        game->comb()->setVisible(false);
        h.step(60);
    }

    /// Gives every sprite of the field its kArt size.
    void pinArt() {
        game->head()->setContentSize(kArt::head);
        game->trap()->setContentSize(kArt::trap);
        for (int r = 0; r < MazeCollect::kRows; ++r) {
            for (int c = 0; c < MazeCollect::kColumns; ++c) {
                game->cellMarker(r, c)->setContentSize(kArt::marker);
                game->block(r, c)->setContentSize(kArt::block);
            }
        }
    }

    /// The first touch, away from the pause button: the bee starts flying with the next frame.
    void launchBee() { h.tap(512, 40); }

    /// A swipe by (dx, dy) from a point away from the pause button, with no frame in between.
    void swipe(float dx, float dy) {
        const engine::Vec2 from{300, 300};
        h.touchDown(from.x, from.y);
        h.touchMove(from.x + dx, from.y + dy);
        h.touchUp(from.x + dx, from.y + dy);
    }

    /// Puts the head on the centre of cell (r, c), flying in `direction`.
    void putHead(int r, int c, const char* direction) {
        game->head()->setPosition(maze_collect::cellCentre(r, c));
        game->head()->setName(direction);
    }

    /// Turns the block of cell (r, c) on, as a play area would (a plain block).
    void activate(int r, int c) { game->block(r, c)->setOpacity(255); }

    /// Puts the nectar (or the comb) in play on the head, where the next frame collects it.
    void feed(engine::Sprite* item) {
        item->setPosition(game->head()->position());
        item->setVisible(true);
    }

    engine::Vec2 headAt() const { return game->head()->position(); }
    std::string direction() const { return game->head()->name(); }

    /// Popups of class T on the game layer.
    template <class T>
    int popups() const {
        return popupsOnGame<T>();
    }

    /// A tap at the middle of a node as it is drawn.
    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        h.tap(box.midX(), box.midY());
    }

    /// The maze collect layer of the running scene, or nullptr.
    MazeCollect* runningGame() const {
        engine::Scene* scene = h.runningScene();
        if (scene == nullptr || scene->children().empty()) return nullptr;
        return dynamic_cast<MazeCollect*>(scene->children().front().get());
    }
};
