// SelectionScreen: the game selection. A horizontally scrolling row of the seven game buttons, each
// with its best score, the honey total of all games, and a home button back to the title screen.
#pragma once

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "screens/ScreenLayer.h"

#include <vector>

class SelectionScreen : public ScreenLayer {
public:
    /// Tag of the home button (game buttons carry their game number 1, 2, ...).
    static constexpr int kHomeTag = 99;

    /// A newly built selection layer.
    static std::shared_ptr<SelectionScreen> create();
    /// A scene holding a newly built selection layer.
    static std::shared_ptr<engine::Scene> createScene();
    /// Resets the maze game's play area and counters, builds the row of the catalog's games, then
    /// locks input for its first second.
    bool init();
    const char* className() const override { return "SelectionScreen"; }

    /// Click handler of the home and game buttons; only a release inside the button counts.
    void onButtonClick(engine::Button* sender, engine::ButtonEvent event);
    /// Replaces the running scene with the main screen under a 0.5 s fade.
    void openMainScreen();
    /// Replaces the running scene with the loading screen at once.
    void openLoadingScreen();
    /// Back key: input off, then the main screen under a fade.
    void onBackKey() override;

    /// Game button n (1, 2, ...), or the home button for 0; nullptr for a number with no button.
    engine::Button* button(int n) const { return n >= 0 && n < static_cast<int>(buttons_.size()) ? buttons_[n] : nullptr; }
    /// The honey total on the panel, and the best-score label of game n (1, 2, ...).
    engine::Label* honeyTotal() const { return honeyTotal_; }
    engine::Label* bestScore(int n) const { return n >= 1 && n < static_cast<int>(bestScores_.size()) ? bestScores_[n] : nullptr; }
    /// The scroll view holding the row.
    engine::ScrollView* scrollView() const { return scrollView_; }

private:
    void layOutRow();
    static float buttonScaleX();

    engine::Sprite* honeyPanel_ = nullptr;
    engine::Label* honeyTotal_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    std::vector<engine::Button*> buttons_;     ///< 0 = home, then the games by number
    std::vector<engine::Label*> bestScores_;  ///< by game number (0 unused)
    int buttonCount_ = 0;
    std::vector<engine::Vec2> rowPositions_;  ///< by place in the row
};
