// GameLayer: what the seven game layers have in common on top of the screen skeleton. Every game
// has the same pause button in the top right corner that pushes the pause popup, the same back
// key to the selection screen, the same first-play check that pushes the instructions until they
// have been closed once for that game, and ends by laying its result popup over itself.
#pragma once

#include "screens/ScreenLayer.h"
#include "screens/GestureHand.h"

#include <memory>

namespace engine {
class Sprite;
}  // namespace engine

class GameLayer : public ScreenLayer {
public:
    /// z-order of a result popup laid over the game.
    static constexpr int kResultZ = 100;
    /// Seconds of each half of the pause button's press (down to 0.9 and back).
    static constexpr float kPausePressSeconds = 0.2f;

    /// First-play check: pushes the instructions while "isLevelFirstTime%d" (with currentGame) is false.
    virtual void openInstructions();
    /// Back key: input off, then the game selection screen under a 0.5 s fade.
    void onBackKey() override;

    /// The pause button (a plain sprite hit-tested on touch began); nullptr until the build adds it.
    engine::Sprite* pauseButton() const { return pauseButton_; }
    /// True once the game has ended (its result popup is laid over it, or on its way).
    bool isGameOver() const { return gameOver_; }
    /// Shows the hand that teaches the game's gesture: on first play and from the pause popup's
    /// hint. Games with help of their own leave it empty.
    virtual void showGestureHand() {}
    /// The gesture hand, or nullptr while the game has not shown one.
    GestureHand* gestureHand() const { return gestureHand_; }
    /// z-order of the gesture hand: over the game, under a result popup.
    static constexpr int kGestureHandZ = 90;
    /// The pause popup over the game was closed with resume: the back key is as the pause button
    /// found it (its press switched it off with the rest of the input; left off, the child could
    /// never leave the game with it again).
    void resumeFromPause();

protected:
    GameLayer() = default;

    /// True once the selected game's instructions have been closed ("isLevelFirstTime%d" is true).
    static bool instructionsSeen();
    /// Pushes the instructions unless they have been seen; true when it pushed them.
    bool pushInstructionsUnlessSeen();
    /// Asks for openInstructions once, `seconds` after now.
    void scheduleFirstPlayCheck(float seconds);

    /// Adds "ZQ_SC_Pause.png" at design (977, 724), scale narrowScale(), at z.
    engine::Sprite* addPauseButton(int z);
    /// True when p (layer coordinates) lies in the pause button's box.
    bool isOnPauseButton(engine::Vec2 p) const;
    /// The pause button pressed: input off, then openPause().
    void pressPause();
    /// playTapSound, the 0.2 s press of the pause button and the pause popup pushed at once; input stays as it is.
    void openPause();

    /// Starts (or starts over) the gesture hand with this planner, `delay` s of game time from now.
    void startGestureHand(GestureHand::Planner plan, float delay);
    /// The child did the gesture: the hand goes and does not come back by itself.
    void gestureDone();
    /// The child is trying: the hand's round ends at once; the next one follows after a rest.
    void gestureTried();

    /// Marks the game ended; true only the first time, so an end reached twice is played once.
    bool endGameOnce();

    /// Lays a newly built result popup over the game at z 100; a popup that failed to build
    /// (nullptr) logs "<class>: the <what> could not be built" and the game goes on without it.
    void addResultPopup(std::shared_ptr<engine::Node> popup, const char* what = "result popup");

private:
    engine::Sprite* pauseButton_ = nullptr;
    GestureHand* gestureHand_ = nullptr;
    bool gameOver_ = false;
    bool backKeyBeforePause_ = false;  // the back key was on when the pause button was pressed
};
