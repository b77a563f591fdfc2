// MainScreen: the title screen. An animated garden (drifting clouds, flapping bees, a title that
// drops in), a pulsing play button that leads to the game selection, and the music and sound
// switches. Its three buttons are plain sprites hit-tested when a touch ends.
#pragma once

#include "engine/Sprite.h"
#include "screens/ScreenLayer.h"

class MainScreen : public ScreenLayer {
public:
    /// A scene holding a newly built main screen.
    static std::shared_ptr<engine::Scene> createScene();
    /// Sets currentGame = 1, builds and animates the garden, then locks input for its first second.
    bool init();
    const char* className() const override { return "MainScreen"; }

    /// Replaces the running scene with the game selection under a 0.5 s fade.
    void openSelectionScreen();
    /// Switches the event dispatcher only (the back key is left as it is).
    void enableTouch() override;
    void disableTouch() override;
    /// Hit-tests play, music and sound, in that order; the first hit wins.
    void onTouchEnded(const engine::Touch& touch) override;
    /// Asks the host for its exit dialog.
    void onBackKey() override;

    /// The play, music and sound buttons (plain sprites).
    engine::Sprite* playButton() const { return playButton_; }
    engine::Sprite* musicButton() const { return musicButton_; }
    engine::Sprite* soundButton() const { return soundButton_; }
    /// The title, the bee on it, the three flying bees (the last one hops) and the three clouds.
    engine::Sprite* title() const { return title_; }
    engine::Sprite* titleBee() const { return titleBee_; }
    engine::Sprite* bee(int i) const { return i >= 0 && i < 3 ? bees_[i] : nullptr; }
    engine::Sprite* cloud(int i) const { return i >= 0 && i < 3 ? clouds_[i] : nullptr; }

private:
    /// A cloud at height y that pulses and drifts right to left, waiting firstDelay before and secondDelay after each pass.
    engine::Sprite* addCloud(const std::string& picture, float y, float firstDelay, float secondDelay);
    void playPressed();
    void musicPressed();
    void soundPressed();
    /// The resting scale of the buttons and bees: (designScaleX x spriteScaleX, designScaleY).
    static float buttonScaleX();

    engine::Sprite* sky_ = nullptr;
    engine::Sprite* garden_ = nullptr;
    engine::Sprite* playButton_ = nullptr;
    engine::Sprite* soundButton_ = nullptr;
    engine::Sprite* musicButton_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* titleBee_ = nullptr;
    engine::Sprite* bees_[3] = {};
    engine::Sprite* clouds_[3] = {};
};
