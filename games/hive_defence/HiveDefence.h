// HiveDefence: game 4, hive defence. Spiders drop on threads in six lanes towards a honeycomb
// hive; the queen bee fires a shot straight up every 0.3 s by herself and the player only drags
// her left and right. Each spider shot down scores one point; a spider that reaches the hive
// cracks it. From 30 s on, and again some time after each one is beaten, a big spider comes down
// the middle dropping webs that also crack the hive, and takes 20 hits. There is no win: the
// seventh crack breaks the hive and HiveDefenceResult opens over the game.
//
// Shots, spiders and webs live in slot tables of 51 sprite pointers used in turn. A slot taken
// out of play is emptied and its sprite released, so a long game never grows the scene.
// State kept in sprites: the hive's tag counts the damage from 1; a spider's tag is 1 while it
// can be shot and 2 while it dies.
#pragma once

#include "games/hive_defence/HiveDefenceTables.h"
#include "screens/GameLayer.h"

#include <array>
#include <memory>

namespace engine {
class ProgressBar;
class Scene;
class Sprite;
}  // namespace engine

// The pause button, the back key and the first-play check (0.5 s after the build) are GameLayer's.
class HiveDefence : public GameLayer {
public:
    using Slots = std::array<engine::Sprite*, hive_defence::kSlotCount>;

    /// A new scene holding one hive defence layer.
    static std::shared_ptr<engine::Scene> createScene();
    HiveDefence() = default;
    /// Builds the hive, the queen and the HUD and starts the game: the first spider at once, the
    /// first shot after 0.3 s, the first big spider after 30 s.
    bool init();
    const char* className() const override { return "HiveDefence"; }

    // --- the queen's shots (DefenceShots.cpp) ------------------------------------------------
    /// Asks for makeShot once after 0.3 s.
    void shootCycle();
    /// Fires one shot from the queen's right side (x + 62, y + 47) into the next shot slot
    /// (0..49 in turn); it flies 800 up in 2 s and ends. Then asks for the next shot.
    void makeShot();
    /// Takes shot slot 0..50 out of play (nothing for an empty slot or a slot outside the table).
    void parkShot(int slot);

    // --- spiders and the hive (DefenceSpiders.cpp) -------------------------------------------
    /// Asks for sendSpider once after the spider interval (1 s, 0.5 s after the first big spider).
    void sendSpiders();
    /// Sends one spider down a lane picked at random (the engine's uniform 0..5) into the next
    /// spider slot (0..50 in turn): from y 900 to the hive at y 198 in 5 s. Then asks for the next.
    void sendSpider();
    /// Takes spider slot 0..50 (and its thread) out of play.
    void parkSpider(int slot);
    /// One crack in the hive: the life bar loses 17 % (never below 0) and the hive shows the
    /// crack; the seventh breaks it and ends the game under HiveDefenceResult (once).
    void spiderDamagesHive();

    // --- the big spider (DefenceBigSpider.cpp) -----------------------------------------------
    /// Brings the big spider in: full bar, no new spiders, its path down the middle, a web every 1 s.
    void sendBigSpider();
    /// Drops one web 50 below the big spider into the next web slot (0..50 in turn); it falls to
    /// y 150 at 200 units a second and cracks the hive.
    void bigSpiderWeb();
    /// Takes web slot 0..50 out of play.
    void parkBigSpiderWeb(int slot);
    /// Stops the big spider and puts it far off screen.
    void parkBigSpider();

    // --- every frame (DefenceCollisions.cpp) ---------------------------------------------------
    /// All collision tests of one frame: spiders against the queen and the shots, then shots
    /// against webs and the big spider.
    void checkShotHits();

    /// Takes hold of the queen, or presses the pause button; always claims the touch.
    /// The hand that sways the queen left and right (HiveDefenceHand.cpp).
    void showGestureHand() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Slides the held queen by the finger's horizontal movement, within x 50..950, at y 166.
    void onTouchMoved(const engine::Touch& touch) override;
    /// Lets go of the queen.
    void onTouchEnded(const engine::Touch& touch) override;

    // --- read-only views of the game's state (tests and introspection) -----------------------
    engine::Sprite* queen() const { return queen_; }
    /// The hive; its tag is the damage counter (1 at the start, 8 once broken).
    engine::Sprite* hive() const { return hive_; }
    /// The hive's life in percent.
    engine::ProgressBar* lifeBar() const { return lifeBar_; }
    engine::Sprite* lifePanel() const { return lifePanel_; }
    engine::Sprite* background() const { return background_; }
    engine::Sprite* bigSpider() const { return bigSpider_; }
    engine::Sprite* bigSpiderThread() const { return bigSpiderThread_; }
    /// The big spider's life in percent, and the frame it sits in.
    engine::ProgressBar* bigSpiderBar() const { return bigSpiderBar_; }
    engine::Sprite* bigSpiderBarFrame() const { return bigSpiderBarFrame_; }
    /// The sprite in a slot, or nullptr for an empty slot or one outside 0..50.
    engine::Sprite* shot(int slot) const { return at(shots_, slot); }
    engine::Sprite* spider(int slot) const { return at(spiders_, slot); }
    engine::Sprite* spiderThread(int slot) const { return at(spiderThreads_, slot); }
    engine::Sprite* web(int slot) const { return at(webs_, slot); }
    /// The slot the next shot, spider and web take.
    int nextShotSlot() const { return nextShot_; }
    int nextSpiderSlot() const { return nextSpider_; }
    int nextWebSlot() const { return nextWeb_; }
    /// Seconds between spiders now.
    float spiderInterval() const { return spiderInterval_; }
    /// Seconds from a beaten big spider to the next one (30 before the first).
    int bigSpiderDelay() const { return bigSpiderDelay_; }
    /// True while the player holds the queen.
    bool isQueenHeld() const { return queenHeld_; }
    /// True from the first big spider's arrival on: webs and the big spider can be shot.
    bool hasBigSpiderArrived() const { return bigSpiderArrived_; }

private:
    /// A drag of the queen: once she has gone far enough in all, the gesture hand goes.
    void queenMovedBy(float dx);
    static engine::Sprite* at(const Slots& slots, int slot) {
        return slot >= 0 && slot < hive_defence::kSlotCount ? slots[static_cast<size_t>(slot)] : nullptr;
    }
    static bool validSlot(int slot) { return slot >= 0 && slot < hive_defence::kSlotCount; }

    // Build steps, in the order the sprites are added.
    void addBackgroundAndHud();
    void addBigSpiderBar();
    void addHiveAndQueen();
    void addBigSpider();

    /// A spider dies: tag 2, it stops, flashes twice and leaves; the shot ends; one point.
    void shootSpider(int spiderSlot, int shotSlot);
    /// A shot meets the big spider: flash, 5 % off its bar, beaten at 0.
    void hitBigSpider(int shotSlot);
    /// The big spider's bar is empty: faster spiders, "Level Up", and the next big spider later.
    void bigSpiderBeaten();
    /// The seventh crack: everything that comes stops and the result popup opens (once).
    void breakHive();

    // State in the game's order of declaration (the touch point lives in ScreenLayer).
    engine::Sprite* background_ = nullptr;
    engine::Sprite* lifePanel_ = nullptr;
    engine::ProgressBar* lifeBar_ = nullptr;
    engine::Sprite* hive_ = nullptr;
    bool queenHeld_ = false;
    float queenDrag_ = 0.0f;  // how far the child has dragged the queen, for the gesture hand
    int nextShot_ = 0;
    engine::Sprite* queen_ = nullptr;
    Slots shots_{};
    float spiderInterval_ = hive_defence::kSpiderEveryAtStart;
    int nextSpider_ = 0;
    Slots spiders_{};
    Slots spiderThreads_{};
    engine::Sprite* bigSpider_ = nullptr;
    engine::Sprite* bigSpiderThread_ = nullptr;
    int nextWeb_ = 0;
    int bigSpiderDelay_ = hive_defence::kBigSpiderFirstDelay;
    Slots webs_{};
    engine::Sprite* bigSpiderBarFrame_ = nullptr;
    engine::ProgressBar* bigSpiderBar_ = nullptr;
    // The big spider's flashes move its opacity, so its arrival is kept here rather than read from it.
    bool bigSpiderArrived_ = false;
};
