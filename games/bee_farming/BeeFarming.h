// BeeFarming: game 1, bee farming. Seven flowers open at random and stay open for a while; bees
// appear at random spots. The player touches a bee and drags a trail of dots; the bee flies along
// it, dot by dot. A bee that ends its trail on an open flower collects nectar; a bee with nectar
// that ends its trail on a hive delivers it: one honey and one Bee Point. Each bee has a life
// timer; a bee whose timer runs out falls and costs one of three lives, and the third loss ends
// the game under HoneyScoreResult. Bee Points buy a second hive (HiveUpgradePopup), and a
// tutorial hand (TutorialHand) shows the first play what to do.
//
// State kept in sprites: a flower's tag is 1 closed / 2 open; a bee's tag is the index of the
// trail dot it stands on, its name "Stop" or "Start" says whether it is flying its trail, and
// opacity 255 marks a bee that can be steered.
#pragma once

#include "games/bee_farming/BeeFarmingTables.h"
#include "screens/GameLayer.h"

#include <deque>
#include <memory>

namespace engine {
class Label;
class ParticleSystem;
class ProgressBar;
class Scene;
class Sprite;
}  // namespace engine
class TutorialHand;

// The pause button, the back key and the first-play check (0.5 s after the build) are GameLayer's.
class BeeFarming : public GameLayer {
public:
    static constexpr int kFlowers = bee_farming::kFlowerCount;
    static constexpr int kBees = bee_farming::kBeeCount;

    /// A new scene holding one bee farming layer.
    static std::shared_ptr<engine::Scene> createScene();
    BeeFarming() = default;
    /// Builds the meadow, the hives, the flowers and the bees and starts the flower and bee cycles.
    bool init();
    const char* className() const override { return "BeeFarming"; }

    // --- flowers -------------------------------------------------------------------------
    /// Picks a flower 1..7 at random and opens it when it is closed; asks for itself again in 2 s.
    void flowerComeCycle();
    /// Opens flower i (1.5 s growth) and starts its 10 s timer, which ends in flowerOut.
    void flowerCome(int i);
    /// Hides flower i's timer and plays its 1.5 s closing, which ends in closeFlower.
    void flowerOut(int i);
    /// Marks flower i closed (tag 1).
    void closeFlower(int i);
    /// Stops flower i's sunshine (2 s after a collection).
    void hideShine(int i);

    // --- bees and trails -----------------------------------------------------------------
    /// Picks a bee slot 1..10 at random and spawns it when hidden (next try in 5 s, or 2 s after a miss).
    void sendRandomBee();
    /// Bee k's wings: two frames at 0.1 s, for ever.
    void flyBee(int k);
    /// Stops bee k and removes what is left of its trail (tag 0, name "Stop").
    void resetBeePath(int k);
    /// Moves bee k one dot further along its trail (0.1 s), or, at its end, checks for a flower or a hive.
    void moveBeeOnPath(int k);
    /// Bee k (without nectar) at its trail end: collects from the first open flower it overlaps.
    void seatBeeOnFlower(int k);

    // --- hives, losses and the shell -----------------------------------------------------
    /// Bee k (with nectar) at its trail end: delivers to a hive it overlaps (+1 honey, +1 Bee Point).
    void beeIntoHive(int k);
    /// Bee k's timer ran out: it falls, costs a life and, at the last one, ends the game.
    void dropBee(int k);
    /// Once the second hive is bought: puts it on screen and hides the upgrade button (every frame until then).
    void showSecondHive();
    /// Tutorial: the hand glides from the newest bee to the newest flower.
    void showTutorial();

    /// Starts a trail on the bees under the finger, or presses the upgrade or pause button.
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Draws the trail (or starts one on a steerable bee under the finger).
    void onTouchMoved(const engine::Touch& touch) override;
    /// Lifts the finger: the trail is finished.
    void onTouchEnded(const engine::Touch& touch) override;

    // --- read-only views of the game's state (tests and introspection) -------------------
    /// Deliveries in this game.
    int honeyCount() const { return honeyCount_; }
    /// Bee lives left (0..3).
    int livesLeft() const { return livesLeft_; }
    /// True while a trail is being drawn.
    bool isDrawing() const { return isDrawing_; }
    /// The bee (1..10) whose trail is drawn, 0 before the first.
    int drawingBee() const { return drawingBee_; }
    /// Position of the last dot added (or of the touch that started the trail).
    engine::Vec2 lastTrailPoint() const { return lastTrailPoint_; }
    /// The flower last opened by flowerComeCycle, 0 before.
    int tutorialFlower() const { return tutorialFlower_; }
    /// The bee last spawned by sendRandomBee, 0 before.
    int tutorialBee() const { return tutorialBee_; }
    /// 1 while bee k carries nectar, else 0 (0 outside 1..10).
    int beeLoad(int k) const { return validBee(k) ? beeLoad_[k] : 0; }
    /// Index of the last dot of bee k's trail, -1 for none.
    int trailEnd(int k) const { return validBee(k) ? trailEnd_[k] : -1; }
    /// The dots of bee k's trail still on the layer, in drawing order: from the dot the bee stands
    /// on (its tag) to the end (trailEnd). Dots the bee has flown past are gone from the list too.
    const std::deque<engine::Sprite*>& trailDots(int k) const;
    /// Flower i (1..7); its tag is 1 closed, 2 open. nullptr outside 1..7, as for every indexed view below.
    engine::Sprite* flowerSprite(int i) const { return validFlower(i) ? flowerSprite_[i] : nullptr; }
    /// The invisible sprite whose box is flower i's hit area.
    engine::Sprite* flowerHitBox(int i) const { return validFlower(i) ? flowerHitBox_[i] : nullptr; }
    /// Flower i's timer back: visible while a trail can end on the flower.
    engine::Sprite* flowerTimerBack(int i) const { return validFlower(i) ? flowerTimerBack_[i] : nullptr; }
    /// Flower i's timer, in percent.
    engine::ProgressBar* flowerTimer(int i) const { return validFlower(i) ? flowerTimer_[i] : nullptr; }
    /// Flower i's sunshine, playing for 2 s after a collection.
    engine::ParticleSystem* flowerShine(int i) const { return validFlower(i) ? flowerShine_[i] : nullptr; }
    /// Bee k (1..10): tag = dot it stands on, name "Stop"/"Start", opacity 255 = steerable.
    engine::Sprite* beeSprite(int k) const { return validBee(k) ? beeSprite_[k] : nullptr; }
    /// Bee k's timer back, hidden once the bee falls.
    engine::Sprite* beeTimerBack(int k) const { return validBee(k) ? beeTimerBack_[k] : nullptr; }
    /// Bee k's life timer, in percent.
    engine::ProgressBar* beeTimer(int k) const { return validBee(k) ? beeTimer_[k] : nullptr; }
    /// The invisible hit areas of hive 1 and hive 2 (parked until hive 2 is bought).
    engine::Sprite* hiveTarget1() const { return hiveTarget1_; }
    engine::Sprite* hiveTarget2() const { return hiveTarget2_; }
    /// The pictures of hive 2, parked until it is bought.
    engine::Sprite* hive2Shadow() const { return hive2Shadow_; }
    engine::Sprite* hive2Honey() const { return hive2Honey_; }
    engine::Sprite* hive2HoneyTop() const { return hive2HoneyTop_; }
    /// The upgrade button (a plain sprite hit-tested on touch began, as the pause button is).
    engine::Sprite* upgradeButton() const { return upgradeButton_; }
    /// The counters: honey delivered, lives left, and the price on the upgrade button.
    engine::Label* honeyLabel() const { return honeyLabel_; }
    engine::Label* livesLabel() const { return livesLabel_; }
    engine::Label* priceLabel() const { return priceLabel_; }
    /// This scene's tutorial hand layer (also in tutorialHand while this scene is the newest).
    TutorialHand* hand() const { return hand_; }

private:
    static bool validFlower(int i) { return i >= 1 && i <= kFlowers; }
    static bool validBee(int k) { return k >= 1 && k <= kBees; }
    /// Logs one line and returns false for an index outside 1..7 (flowers) or 1..10 (bees).
    static bool checkFlower(int i, const char* operation);
    static bool checkBee(int k, const char* operation);

    // Build steps, in the order the nodes are added.
    void addHandAndHud();
    void addHives();
    void addFlowers();
    void addBees();
    void startCycles();

    /// A trail starts on bee k from the touch point (touch began, or a move over a steerable bee).
    void startTrail(int k);
    /// Adds a trail dot (or the larger end dot) for the drawing bee at p.
    void addTrailDot(engine::Vec2 p, bool endDot);
    /// A finger step to p while a steerable bee's trail is drawn above the floor.
    void extendTrail(engine::Vec2 p);
    /// Upgrade and pause buttons under p (touch began).
    void pressButtons(engine::Vec2 p);
    /// The result popup over the game.
    void showResult();

    int honeyCount_ = 0;
    int livesLeft_ = bee_farming::kStartLives;
    bool isDrawing_ = false;
    int drawingBee_ = 0;
    engine::Vec2 lastTrailPoint_;
    int tutorialFlower_ = 0;
    int tutorialBee_ = 0;

    engine::Sprite* flowerSprite_[kFlowers + 1] = {};
    engine::Sprite* flowerHitBox_[kFlowers + 1] = {};
    engine::Sprite* flowerTimerBack_[kFlowers + 1] = {};
    engine::ProgressBar* flowerTimer_[kFlowers + 1] = {};
    engine::ParticleSystem* flowerShine_[kFlowers + 1] = {};

    engine::Sprite* beeSprite_[kBees + 1] = {};
    engine::Sprite* beeTimerBack_[kBees + 1] = {};
    engine::ProgressBar* beeTimer_[kBees + 1] = {};
    int beeLoad_[kBees + 1] = {};
    // Plain pointers to dots owned by this layer, only while they are on it: a dot leaves the
    // list when it leaves the layer. The front is the dot of index tag, the back the dot of index trailEnd.
    std::deque<engine::Sprite*> trailDots_[kBees + 1];
    int trailEnd_[kBees + 1] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    TutorialHand* hand_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* honeyPanel_ = nullptr;
    engine::Sprite* beeIcon_ = nullptr;
    engine::Sprite* upgradeButton_ = nullptr;
    engine::Label* honeyLabel_ = nullptr;
    engine::Label* livesLabel_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::Sprite* hive1Shadow_ = nullptr;
    engine::Sprite* hive1Honey_ = nullptr;
    engine::Sprite* hive1HoneyTop_ = nullptr;
    engine::Sprite* hiveTarget1_ = nullptr;
    engine::Sprite* hive2Shadow_ = nullptr;
    engine::Sprite* hive2Honey_ = nullptr;
    engine::Sprite* hive2HoneyTop_ = nullptr;
    engine::Sprite* hiveTarget2_ = nullptr;
};
