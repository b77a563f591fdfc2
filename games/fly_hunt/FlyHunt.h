// FlyHunt: game 5, fly hunt. Bees fly straight across the screen; the player drags each one into
// the hive on the upper left. Every fourth bee delivered lets a honey drop fall into the jar below
// the hive; four drops fill the jar, which flies into the bottle panel and counts as one filled jar
// (jarsFilled). Meanwhile flies walk from the right and the top to the mouth of the jar, and a tap
// smashes one. Each fly that reaches the jar sticks to it; the fifth ends the game under
// FlyHuntResult (5 points per jar). No win, no time limit; the first play shows a two-page help of
// its own after the shared instructions.
//
// Flies and bees live in two slot tables of 51 entries used in turn for ever: the cursor runs
// 0..49 and starts again, so entry 50 stays empty. A sprite leaves play by stopping and parking at
// (1e8, 1e8); it is released once a newer one takes its slot.
//
// State kept in sprites: the hive entrance zone's tag counts the bees delivered since the last drop
// (0..3), the help dim's tag is the help page (1 or 2), a bee's tag is its direction code (1..4)
// and a bee's opacity is 255 while it flies freely, 250 while it is held or being delivered.
#pragma once

#include "games/fly_hunt/FlyHuntTables.h"
#include "screens/GameLayer.h"

#include <memory>

namespace engine {
class Label;
class ParticleSystem;
class ProgressBar;
class Scene;
class Sprite;
}  // namespace engine

// The pause button and the back key are GameLayer's; the first-play check adds the help.
class FlyHunt : public GameLayer {
public:
    static constexpr int kSlots = fly_hunt::kSlotCount;

    /// A new scene holding one fly hunt layer.
    static std::shared_ptr<engine::Scene> createScene();
    FlyHunt() = default;
    /// Builds the garden, the hive, the jar and the help, then starts play (or the first-play help).
    bool init();
    const char* className() const override { return "FlyHunt"; }

    // --- flies ---------------------------------------------------------------------------
    /// Asks for the next fly (sendFly) once, after 1 or 2 s.
    void sendFlies();
    /// A fly at a random entry point takes the slot at the fly cursor and walks to the jar.
    void sendFly();
    /// The fly of the slot reached the jar: it sticks to it, and the fifth one ends the game.
    void flyIntoJar(int slot);
    /// Takes the fly of the slot out of play: stopped, parked, slot emptied.
    void parkFly(int slot);
    /// The smash at the fly of the slot: a sound and a blast that fades in 0.2 s.
    void smashFly(int slot);

    // --- bees ----------------------------------------------------------------------------
    /// Asks for the next bee (sendBee) once, after 2, 3 or 4 s.
    void sendBees();
    /// A bee at a random entry point takes the slot at the bee cursor and starts flying.
    void sendBee();
    /// Every frame: each free bee (opacity 255) moves by the step of its direction code.
    void moveBees();
    /// (Re)starts the wing animation of the bee of the slot.
    void flapBee(int slot);
    /// Takes the bee of the slot out of play: stopped, parked, slot emptied.
    void parkBee(int slot);

    // --- honey ---------------------------------------------------------------------------
    /// A honey drop falls from the hive to the jar in 2 s (restarting one already falling).
    void dropHoney();
    /// The honey level rises by 25 % in 0.5 s, then the jar is checked.
    void fillHoneyBar();
    /// A jar at 100 % empties and a full jar flies to the bottle panel, where it is counted.
    void checkJarFull();
    /// One more filled jar: jarsFilled + 1, the label and the sparkle at the panel.
    void countJar();

    /// First-play check (0.2 s after the build): while "isLevelFirstTime5" is false, pushes the instructions and shows the help.
    void openInstructions() override;

    /// Help next button, or the smash-and-grab scan at the touch; then the pause button.
    bool onTouchBegan(const engine::Touch& touch) override;
    /// A held bee follows the finger.
    void onTouchMoved(const engine::Touch& touch) override;
    /// A held bee let go: delivered when it touches the hive zone, else it flies on.
    void onTouchEnded(const engine::Touch& touch) override;

    // --- read-only views of the game's state (tests and introspection) -------------------
    /// The fly in slot 0..50, nullptr when the slot is empty (or outside the table), as for the bees.
    engine::Sprite* flySlot(int i) const { return validSlot(i) ? flySlots_[i] : nullptr; }
    engine::Sprite* beeSlot(int i) const { return validSlot(i) ? beeSlots_[i] : nullptr; }
    /// The slot the next fly and the next bee take (0..49).
    int flyCursor() const { return flyCursor_; }
    int beeCursor() const { return beeCursor_; }
    /// 1 plus the flies stuck at the jar (stops at 5).
    int fliesInJar() const { return fliesInJar_; }
    /// True while a bee is held by the finger.
    bool isDragging() const { return dragging_; }
    /// The slot of the bee held last.
    int draggedSlot() const { return draggedSlot_; }
    /// The garden.
    engine::Sprite* background() const { return background_; }
    /// The honey drop between the two halves of the hive.
    engine::Sprite* honeyDrop() const { return honeyDrop_; }
    /// The invisible hive entrance zone; its tag counts deliveries since the last drop.
    engine::Sprite* hiveZone() const { return hiveZone_; }
    /// The bottle panel's jar count (top left) and the sparkle a new jar starts there.
    engine::Label* jarLabel() const { return jarLabel_; }
    engine::ParticleSystem* sparkle() const { return sparkle_; }
    /// The jar (its see-through front) and the honey level in it in percent.
    engine::Sprite* jar() const { return jar_; }
    engine::ProgressBar* honeyBar() const { return honeyBar_; }
    /// Stuck fly n (1..4) on the jar, nullptr outside.
    engine::Sprite* stuckFly(int n) const {
        return n >= 1 && n <= fly_hunt::kStuckFlyCount ? stuckFlies_[n] : nullptr;
    }
    /// The invisible probe whose box a touch hits flies and bees with.
    engine::Sprite* probe() const { return probe_; }
    /// The help: the dim (tag = page), the panel and the next button.
    engine::Sprite* helpDim() const { return helpDim_; }
    engine::Sprite* helpPanel() const { return helpPanel_; }
    engine::Sprite* helpNext() const { return helpNext_; }

private:
    static bool validSlot(int i) { return i >= 0 && i < kSlots; }
    /// Logs one line and returns false for a slot outside 0..50.
    static bool checkSlot(int i, const char* operation);

    // Build steps, in the order the sprites are added.
    void addGarden();
    void addHive();
    void addPanel();
    void addJar();
    void addProbeAndHelp();

    /// Flies every 1 to 2 s, the first bee now and one every 2 to 4 s, bee movement every frame.
    void startPlay();
    /// The help next button: taps, then turns the page.
    void pressHelpNext();
    /// Page 2, or after page 2 the help goes and play starts; also by itself after kHelpPageSeconds.
    void turnHelpPage();
    /// Turns the page shown now after kHelpPageSeconds, unless the next button does it first.
    void turnHelpPageLater();
    /// Smash the first fly, else grab the first free bee, in slot order, under the probe at p.
    void scanAt(engine::Vec2 p);
    /// The held bee flies into the hive; every fourth delivery drops honey.
    void deliver(int slot);
    /// Puts a new sprite into slot i of a table, releasing the sprite that held it before once
    /// it is out of sight.
    void takeSlot(engine::Sprite* (&slots)[kSlots], engine::Sprite* (&occupants)[kSlots], int i,
                  std::shared_ptr<engine::Sprite> sprite);
    /// The fifth fly: the result popup over the game, once.
    void showResult();

    engine::Sprite* flySlots_[kSlots] = {};
    int flyCursor_ = 0;
    engine::Sprite* beeSlots_[kSlots] = {};
    int beeCursor_ = 0;
    int fliesInJar_ = 1;
    bool dragging_ = false;
    int draggedSlot_ = 0;
    // The sprite placed last in each slot, kept after it left play so that it can be released
    // when the slot is taken again (the slot itself is emptied on leaving play).
    engine::Sprite* flyOccupants_[kSlots] = {};
    engine::Sprite* beeOccupants_[kSlots] = {};

    engine::Sprite* background_ = nullptr;
    engine::Sprite* hiveBack_ = nullptr;
    engine::Sprite* honeyDrop_ = nullptr;
    engine::Sprite* hiveFront_ = nullptr;
    engine::Sprite* hiveZone_ = nullptr;
    engine::Sprite* bottlePanel_ = nullptr;
    engine::Label* jarLabel_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
    engine::Sprite* jar_ = nullptr;
    engine::ProgressBar* honeyBar_ = nullptr;
    engine::Sprite* jarBack_ = nullptr;
    engine::Sprite* stuckFlies_[fly_hunt::kStuckFlyCount + 1] = {};
    engine::Sprite* probe_ = nullptr;
    engine::Sprite* helpDim_ = nullptr;
    engine::Sprite* helpPanel_ = nullptr;
    engine::Sprite* helpNext_ = nullptr;
};
