// PausePopup: the pause popup of all seven games, pushed over the paused game. Six
// buttons: resume, menu, replay, music on/off, sound effects on/off and hint (the instructions).
#pragma once

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/ScreenLayer.h"

class GameLayer;

class PausePopup : public ScreenLayer {
public:
    /// A scene holding a newly built pause popup for game currentGame.
    static std::shared_ptr<engine::Scene> createScene();
    /// Builds background, dimming, board and buttons in the compact layout, then locks input for its first second.
    bool init();
    const char* className() const override { return "PausePopup"; }

    /// Taps and pops the popup: the game resumes.
    void resumePressed();
    /// Input off, tap, press, and the selection screen under a fade.
    void menuPressed();
    /// Resets the maze counters, input off, tap, press, and a new scene of the same game under a fade.
    void replayPressed();
    /// Taps and pushes the instructions of the paused game; the game shows its gesture hand again.
    void hintPressed();
    /// Music toggle ("sound" pictures): volume 0, or 0.2 when switched back on.
    void effectsTogglePressed();
    /// Sound effects toggle ("music" pictures): effects volume exactly 0, or 1.0 when switched back on.
    void musicTogglePressed();
    /// Popups only switch their own back-key handling off.
    void onBackKey() override;

    /// The resume, menu, replay and hint buttons.
    engine::MenuItem* resumeButton() const { return resume_; }
    engine::MenuItem* menuButton() const { return menu_; }
    engine::MenuItem* replayButton() const { return replay_; }
    engine::MenuItem* hintButton() const { return hint_; }
    /// The background of the paused game.
    engine::Sprite* background() const { return background_; }
    /// The music toggle (the button with the "sound" pictures).
    engine::MenuItem* musicToggle() const { return musicToggle_; }
    /// The sound-effects toggle (the button with the "music" pictures).
    engine::MenuItem* soundToggle() const { return soundToggle_; }

private:
    /// The game layer paused below this popup, or nullptr (a popup opened over no game).
    static GameLayer* pausedGame();
    static void showToggle(engine::MenuItem& item, const std::string& picture);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* board_ = nullptr;
    engine::MenuItem* dim_ = nullptr;
    engine::MenuItem* resume_ = nullptr;
    engine::MenuItem* menu_ = nullptr;
    engine::MenuItem* replay_ = nullptr;
    engine::MenuItem* musicToggle_ = nullptr;
    engine::MenuItem* soundToggle_ = nullptr;
    engine::MenuItem* hint_ = nullptr;
};
