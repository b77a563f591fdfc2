// InstructionPopup: the popup that explains the current game in one paragraph. Games push it
// on their first plays, the pause popup's hint button pushes it any time; closing it marks the
// game's instructions as seen and pops back to what was below.
#pragma once

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/ScreenLayer.h"

#include <string>

class InstructionPopup : public ScreenLayer {
public:
    /// A scene holding a newly built instruction popup for game currentGame.
    static std::shared_ptr<engine::Scene> createScene();
    /// Builds background, dimming, board, text and close button in the compact layout, then locks input for its first second.
    bool init();
    const char* className() const override { return "InstructionPopup"; }

    /// The instruction text of game n from the game catalog, UTF-8; empty for a number with no game.
    static const std::string& textFor(int n);
    /// Close: marks the game's instructions seen (flushed), taps, plays the press and pops at once.
    void closePressed();
    /// Popups only switch their own back-key handling off.
    void onBackKey() override;

    /// The background of the game below.
    engine::Sprite* background() const { return background_; }
    /// The shown text's label.
    engine::Label* textLabel() const { return text_; }
    /// The close button.
    engine::MenuItem* closeButton() const { return close_; }

private:
    engine::Sprite* background_ = nullptr;
    engine::MenuItem* dim_ = nullptr;
    engine::Sprite* board_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::MenuItem* close_ = nullptr;
};
