/*
 * Sells the second hive against the session's Bee Points. init builds the picture from back to
 * front, stores the price in a label's tag and compares it with the points through price() to
 * choose between the buy button and a message. buyPressed repeats that comparison before it saves
 * the ownership, then lowers the saved total and copies the result into the session. Both button
 * handlers end in popScene, except when buying finds too few points.
 */
#include "games/bee_farming/HiveUpgradePopup.h"

#include "common/GameConstants.h"
#include "common/Layout.h"
#include "common/PopupLayout.h"
#include "common/SaveKeys.h"
#include "common/Speech.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "games/bee_farming/BeeFarmingTables.h"

#include <string>

using namespace engine;

namespace {

constexpr Color3B kPointsColor{230, 158, 34};
constexpr Color3B kPriceColor = kHoneyColour;
constexpr Color3B kMessageColor{255, 255, 255};
constexpr const char* kNotEnoughPoints = "Not enough Bee Points!";

std::shared_ptr<Label> makeLabel(const std::string& text, float size, Color3B color) {
    auto label = Label::createWithTTF(text, kGameFont, size);
    label->setTextColor(color);
    return label;
}

}  // namespace

std::shared_ptr<Scene> HiveUpgradePopup::createScene() { return createSceneWith<HiveUpgradePopup>(); }

bool HiveUpgradePopup::init() {
    auto background = Sprite::create("ZQ_BF_Bg.png");
    background->setPosition(winCenter());
    background->setScale(designScaleX(), designScaleY());
    addChild(background);
    // The member does not own the picture; the layer's child list keeps it alive.
    background_ = background.get();

    dim_ = addDimOverlay(*this);

    auto board = Sprite::create("UHN_Pop_BG.png");
    board->setPosition(designPoint(512, 405));
    board->setScale(designScaleX(), designScaleY());
    addChild(board);
    board_ = board.get();

    auto panel = Sprite::create("LC_NBF.png");
    panel->setPosition(designPoint(512, 627));
    panel->setScale(designScaleX(), designScaleY());
    auto points = makeLabel(std::to_string(session().beePoints), 40, kPointsColor);
    // The label is a child of the panel, so (131, 33) is in the panel's own space and follows its
    // scale.
    points->setPosition(131, 33);
    points_ = points.get();
    panel->addChild(points);
    addChild(panel);
    pointsPanel_ = panel.get();

    // The label shows the price and its tag holds the number that buying tests and takes: one value.
    auto priceText = makeLabel(std::to_string(bee_farming::kHiveUpgradePrice), 45, kPriceColor);
    priceText->setPosition(designPoint(547, 355));
    priceText->setTag(bee_farming::kHiveUpgradePrice);
    // Must be set before price() is called further down, since price() reads the tag through this
    // pointer.
    priceLabel_ = priceText.get();
    addChild(priceText);

    auto buy = popupButton("UHN_Buy.png", 523, 273, [this](MenuItem*) { buyPressed(); });
    auto close = popupButton("UHN_close.png", 710, 558, [this](MenuItem*) { closePressed(); });
    buy_ = buy.get();
    close_ = close.get();
    auto menu = Menu::create({buy, close});
    menu->setPosition(0, 0);
    addChild(menu);

    auto message = makeLabel(kNotEnoughPoints, 35, kMessageColor);
    // Same spot as the buy button, which works because only one of the two is made visible.
    message->setPosition(designPoint(523, 273));
    message_ = message.get();
    addChild(message);

    // Decided once: the popup is not re-evaluated while it is open.
    const bool affordable = price() <= session().beePoints;
    // With the price at 50, a player with 50 points gets the button and one with 49 gets the
    // message.
    buy_->setVisible(affordable);
    message_->setVisible(!affordable);
    if (!affordable) sayOnScreen(*this, kNotEnoughPoints);

    if (session().compactLayout) applyCompactLayout(*this, *background_);
    finishBuild();
    return true;
}

int HiveUpgradePopup::price() const { return priceLabel_->tag(); }

void HiveUpgradePopup::buyPressed() {
    playTapSound();
    popupPress(buy_);
    // Tested before anything is written: with too few points the popup stays open and nothing is
    // saved or taken.
    if (session().beePoints < price()) return;
    writeFlushed(savekeys::kBeeFarmUpgrade, true);
    // The price goes in negated: a saved total of 70 becomes 20, and the session takes the
    // returned value so that both counts agree.
    session().beePoints = settings().addInt(savekeys::kTotalScoreBeeNeture, -price());
    popScene();
}

void HiveUpgradePopup::closePressed() {
    playTapSound();
    popupPress(close_);
    popScene();
}

// No popScene here, so leaving goes through the close button or a purchase.
void HiveUpgradePopup::onBackKey() { setBackKeyEnabled(false); }
