// Maze collect, the touches: the first touch starts the bee, a swipe turns it, and the pause
// button (a plain sprite) is hit-tested when a touch begins.
#include "games/maze_collect/MazeCollect.h"

#include "engine/Sprite.h"

#include <cmath>

using namespace engine;
using namespace maze_collect;

bool MazeCollect::onTouchBegan(const Touch& touch) {
    recordTouch(touch);
    if (head_->tag() == kWaiting) {
        head_->setTag(kRunning);
        scheduleEveryFrame(kUpdateKey, [this](float) { moveBee(); });
    }
    swipeStart_ = touchPoint();
    swipeArmed_ = false;
    gestureTried();
    // The first touch may be on the pause button: the bee starts and the game pauses at once.
    // Unlike the other games, the pause button leaves input on.
    if (isOnPauseButton(touchPoint())) openPause();
    return true;
}

void MazeCollect::onTouchMoved(const Touch& touch) {
    recordTouch(touch);
    if (swipeStart_.distance(touchPoint()) > kSwipeArmDistance) swipeArmed_ = true;
}

void MazeCollect::onTouchEnded(const Touch& touch) {
    recordTouch(touch);
    if (!swipeArmed_) return;
    swipeArmed_ = false;
    const Vec2 end = touchPoint();
    const float dx = std::fabs(end.x - swipeStart_.x);
    const float dy = std::fabs(end.y - swipeStart_.y);
    // An exact diagonal counts as vertical.
    const char* direction = nullptr;
    if (dx > dy) {
        direction = swipeStart_.x < end.x ? kRight : kLeft;
    } else {
        direction = swipeStart_.y < end.y ? kUp : kDown;
    }
    placeBee();
    head_->setName(direction);
    gestureDone();
}
