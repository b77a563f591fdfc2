// HiveUpgradePopup: the popup where Bee Points buy the second hive of bee farming. Pushed over
// the game by its upgrade button; buying (or the close button) pops it, and the game shows the new
// hive in its first frame back. With too few points the buy button is replaced by a message.
#pragma once

#include "screens/ScreenLayer.h"

#include <memory>

namespace engine {
class Label;
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine

class HiveUpgradePopup : public ScreenLayer {
public:
    /// A scene holding one newly built upgrade popup.
    static std::shared_ptr<engine::Scene> createScene();
    HiveUpgradePopup() = default;
    /// Builds the board, the points panel, the price and the buttons in the compact layout, then locks input for its first second.
    bool init();
    const char* className() const override { return "HiveUpgradePopup"; }

    /// Buy: with at least the price in Bee Points, owns the second hive (saved), pays (saved) and pops at once.
    void buyPressed();
    /// Close: taps, plays the press and pops at once.
    void closePressed();
    /// Popups only switch their own back-key handling off.
    void onBackKey() override;

    /// The price in Bee Points, as held in the price label's tag.
    int price() const;
    /// The buy and close buttons, the "Not enough Bee Points!" message, the points and the price labels.
    engine::MenuItem* buyButton() const { return buy_; }
    engine::MenuItem* closeButton() const { return close_; }
    engine::Label* messageLabel() const { return message_; }
    engine::Label* pointsLabel() const { return points_; }
    engine::Label* priceLabel() const { return priceLabel_; }

private:
    engine::Sprite* background_ = nullptr;
    engine::MenuItem* dim_ = nullptr;
    engine::Sprite* board_ = nullptr;
    engine::Sprite* pointsPanel_ = nullptr;
    engine::Label* points_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::MenuItem* buy_ = nullptr;
    engine::MenuItem* close_ = nullptr;
    engine::Label* message_ = nullptr;
};
