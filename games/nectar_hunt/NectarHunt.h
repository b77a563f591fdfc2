// NectarHunt: game 2, nectar hunt. The child drags one bee over a garden that scrolls without
// end: moving the finger up scrolls the garden down (the bee flies up), moving it down scrolls it
// up, and the garden keeps scrolling while the finger rests until it lifts. Twenty-four flowers
// on three stacked pages open at random; flying over an open one collects its nectar (+1). A bird
// crosses from time to time and costs one of three lives. After a 2.8 s countdown a 90 s timer
// runs; the end of the timer or the last life adds HoneyScoreResult over the game.
//
// State kept in sprites: page 1's name is the scroll direction ("Up" or "Down"); a flower's tag
// is its picture number 1..7 and its name "Open" or "Close"; the bee's opacity is 255 when the
// bird can hit it and 250 while it is protected; the bird's tag is its flight 1..6; the overlay
// back's tag counts the first-play overlay's pages.
#pragma once

#include "games/nectar_hunt/NectarHuntTables.h"
#include "screens/GameLayer.h"

#include <memory>

namespace engine {
class Label;
class ParticleSystem;
class ProgressBar;
class Scene;
class Sprite;
}  // namespace engine

// The pause button and the back key are GameLayer's; the first-play check adds the overlay.
class NectarHunt : public GameLayer {
public:
    static constexpr int kFlowers = nectar_hunt::kFlowerCount;
    static constexpr int kPages = nectar_hunt::kPageCount;

    /// A newly built nectar hunt layer (nullptr when the build fails).
    static std::shared_ptr<NectarHunt> create();
    /// A new scene holding one nectar hunt layer.
    static std::shared_ptr<engine::Scene> createScene();
    NectarHunt() = default;
    /// Builds the garden, the flowers, the bee, the bird and the HUD, then starts the countdown
    /// (played before) or schedules the first-play check (first play).
    bool init();
    const char* className() const override { return "NectarHunt"; }

    // --- flowers ---------------------------------------------------------------------------
    /// Every 2 s: a random flower 1..24 (open or not) starts its 1.5 s opening and its 11.5 s wait to close.
    void openFlowerAnimation();
    /// 1.5 s into its opening: flower n holds nectar (name "Open").
    void openFlower(int n);
    /// 11.5 s after its opening began, or when collected: flower n hides its marker and closes (name "Close").
    void closeFlowerAnimation(int n);

    // --- bird ------------------------------------------------------------------------------
    /// Starts one of the six flights at random (tag 1..6): a rise from below or a 15 s crossing.
    void sendBird();
    /// Every frame of a rising flight: up by birdClimb; above y 1000 the next flight is asked for in 10 s.
    void moveBird();
    /// 4 s after a hit: the bee can be hit again (opacity 255).
    void letBeeFly();

    // --- garden ----------------------------------------------------------------------------
    /// Every frame while scrolling: moves and wraps the pages and flowers, collects nectar under the bee, checks the bird.
    void scrollGarden();

    // --- timer and shell -------------------------------------------------------------------
    /// End of the countdown: the timer runs 45 s to half, turns red, 45 s to empty, and timeUp 0.2 s later.
    void startTimer();
    /// The timer has run out: the bee is let go and the game ends (once).
    void timeUp();
    /// First-play check (0.2 s after the build): pushes the instructions and shows the two-page overlay.
    void openInstructions() override;

    /// The overlay's next button, or picks up the bee, or presses the pause button; always claims the touch.
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Drags the bee inside its box and sets the scroll direction after a vertical move of more than 50.
    void onTouchMoved(const engine::Touch& touch) override;
    /// Lets the bee go; scrolling stops and the bird climbs at 5.
    void onTouchEnded(const engine::Touch& touch) override;

    // --- read-only views of the game's state (tests and introspection) -------------------
    /// Units the bird rises per frame on a rising flight (3, 5 or 8).
    int birdClimb() const { return birdClimb_; }
    /// Lives left, never below 0.
    int livesLeft() const { return livesLeft_; }
    /// True while scrollGarden runs every frame.
    bool isScrolling() const { return isScrolling_; }
    /// True while the bee follows the finger.
    bool isDragging() const { return isDragging_; }
    /// Reference points of the direction test (x always 0).
    engine::Vec2 lastDirPoint() const { return lastDirPoint_; }
    engine::Vec2 curDirPoint() const { return curDirPoint_; }
    /// Page 1..3 (nullptr outside).
    engine::Sprite* pageSprite(int p) const { return validPage(p) ? pageSprite_[p] : nullptr; }
    /// Flower 1..24, its nectar marker and its shine (nullptr outside).
    engine::Sprite* flowerSprite(int n) const { return validFlower(n) ? flowerSprite_[n] : nullptr; }
    engine::Sprite* honeyPoint(int n) const { return validFlower(n) ? honeyPoint_[n] : nullptr; }
    engine::ParticleSystem* flowerShine(int n) const { return validFlower(n) ? flowerShine_[n] : nullptr; }
    /// Flower n's position on its page, times the design scales ((0, 0) outside 1..24).
    engine::Vec2 flowerPos(int n) const { return validFlower(n) ? flowerPos_[n] : engine::Vec2{}; }
    engine::Sprite* beeSprite() const { return beeSprite_; }
    engine::Sprite* birdSprite() const { return birdSprite_; }
    engine::Sprite* countdownSprite() const { return countdownSprite_; }
    engine::ProgressBar* timerBar() const { return timerBar_; }
    engine::ParticleSystem* hitSpark() const { return hitSpark_; }
    engine::Sprite* overlayBack() const { return overlayBack_; }
    engine::Sprite* overlayPicture() const { return overlayPicture_; }
    engine::Sprite* nextButton() const { return nextButton_; }
    engine::Sprite* honeyPanel() const { return honeyPanel_; }
    engine::Label* honeyLabel() const { return honeyLabel_; }
    engine::Label* livesLabel() const { return livesLabel_; }

private:
    static bool validFlower(int n) { return n >= 1 && n <= kFlowers; }
    static bool validPage(int p) { return p >= 1 && p <= kPages; }
    /// Logs one line and returns false for a flower outside 1..24.
    static bool checkFlower(int n, const char* operation);

    // Build steps, in the order the nodes are added.
    void addPagesAndPause();
    void addFlowers();
    void addHudAndBee();
    void addTimerAndBird();
    void addCountdownAndOverlay();

    /// The countdown, the flower cycle and the first bird: the game proper begins.
    void startPlay();
    /// The 3-2-1-GO countdown (2.8 s), ending in startTimer.
    void runCountdown();
    /// The overlay's next button: taps, then turns the page.
    void pressNext();
    /// Page 2, then the start of the game; also by itself after kOverlayPageSeconds.
    void turnPage();
    /// Turns the page shown now after kOverlayPageSeconds, unless the next button does it first.
    void turnPageLater();

    /// One frame of scrolling of the pages and then of the flowers; `down` moves them down.
    void scrollPages(bool down);
    void scrollFlowers(bool down);
    /// Collects every open flower whose box holds the bee's position.
    void collectNectar();
    /// The bird's box meets a bee that can be hit: a life goes.
    void checkBirdHit();
    /// The end of the game, by time or by the last life; only the first call adds the popup.
    void endGame();

    int scrollStep_ = nectar_hunt::kScrollStep;
    int birdClimb_ = nectar_hunt::kBirdClimbScrollingDown;
    int livesLeft_ = nectar_hunt::kStartLives;
    bool isScrolling_ = false;
    bool isDragging_ = false;
    engine::Vec2 lastDirPoint_;
    engine::Vec2 curDirPoint_;

    engine::Sprite* pageSprite_[kPages + 1] = {};
    engine::Sprite* flowerSprite_[kFlowers + 1] = {};
    engine::Sprite* honeyPoint_[kFlowers + 1] = {};
    engine::ParticleSystem* flowerShine_[kFlowers + 1] = {};
    engine::Vec2 flowerPos_[kFlowers + 1] = {};
    engine::Sprite* beeSprite_ = nullptr;
    engine::Sprite* birdSprite_ = nullptr;
    engine::Sprite* countdownSprite_ = nullptr;
    engine::Sprite* timerBack_ = nullptr;
    engine::ProgressBar* timerBar_ = nullptr;
    engine::ParticleSystem* hitSpark_ = nullptr;
    engine::Sprite* overlayBack_ = nullptr;
    engine::Sprite* overlayPicture_ = nullptr;
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* honeyPanel_ = nullptr;
    engine::Sprite* livesIcon_ = nullptr;
    engine::Label* honeyLabel_ = nullptr;
    engine::Label* livesLabel_ = nullptr;
};
