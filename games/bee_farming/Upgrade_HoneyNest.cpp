/*
 * Offers the second hive at a fixed price and settles the purchase against a global count of
 * points. init assembles the board and decides, from price() and that count, whether the buy
 * button or the refusal message is visible. BuyAction checks the count once more, saves the
 * ownership, then charges the saved total and refreshes the global from it. A completed purchase
 * and CloseAction both pop the scene.
 */
#include "games/bee_farming/Upgrade_HoneyNest.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "app/PopupLayout.h"
#include "app/SaveKeys.h"
#include "app/Speech.h"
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
constexpr Color3B kPriceColor{255, 189, 16};
constexpr Color3B kMessageColor{255, 255, 255};
constexpr const char* kNotEnoughPoints = "Not enough Bee Points!";

std::shared_ptr<Label> makeLabel(const std::string& text, float size, Color3B color) {
    auto label = Label::createWithTTF(text, kGameFont, size);
    label->setTextColor(color);
    return label;
}

}  // namespace

std::shared_ptr<Scene> Upgrade_HoneyNest::createScene() { return createSceneWith<Upgrade_HoneyNest>(); }

bool Upgrade_HoneyNest::init() {
    auto background = Sprite::create("ZQ_BF_Bg.png");
    background->setPosition(winCenter());
    background->setScale(designScaleX(), designScaleY());
    addChild(background);
    // A plain pointer for later use, here by the compact layout; the child list holds the
    // ownership.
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
    auto points = makeLabel(std::to_string(isTotalScore_BeeeNeture), 40, kPointsColor);
    // Measured inside the panel, because the label is added to the panel and not to the layer.
    points->setPosition(131, 33);
    points_ = points.get();
    panel->addChild(points);
    addChild(panel);
    pointsPanel_ = panel.get();

    // The label shows the price and its tag holds the number that buying tests and takes: one value.
    auto priceText = makeLabel(std::to_string(bee_farming::kHiveUpgradePrice), 45, kPriceColor);
    priceText->setPosition(designPoint(547, 355));
    // price() returns this tag, so the tag and priceLabel_ must both be set before the
    // affordability test below.
    priceText->setTag(bee_farming::kHiveUpgradePrice);
    priceLabel_ = priceText.get();
    addChild(priceText);

    auto buy = popupButton("UHN_Buy.png", 523, 273, [this](MenuItem*) { BuyAction(); });
    auto close = popupButton("UHN_close.png", 710, 558, [this](MenuItem*) { CloseAction(); });
    buy_ = buy.get();
    close_ = close.get();
    auto menu = Menu::create({buy, close});
    menu->setPosition(0, 0);
    addChild(menu);

    auto message = makeLabel(kNotEnoughPoints, 35, kMessageColor);
    // Shares the buy button's place; the two visibility calls below are opposites, so they do not
    // overlap on screen.
    message->setPosition(designPoint(523, 273));
    message_ = message.get();
    addChild(message);

    // Decided once: the popup is not re-evaluated while it is open.
    const bool affordable = price() <= isTotalScore_BeeeNeture;
    // The limit is inclusive: 50 points are enough for a price of 50, and 49 are not.
    buy_->setVisible(affordable);
    message_->setVisible(!affordable);
    if (!affordable) sayOnScreen(*this, kNotEnoughPoints);

    // Runs after the children have been added, with the background passed separately.
    if (isIphon5) applyCompactLayout(*this, *background_);
    finishBuild();
    return true;
}

int Upgrade_HoneyNest::price() const { return priceLabel_->tag(); }

void Upgrade_HoneyNest::BuyAction() {
    Tap_Sound();
    popupPress(buy_);
    // An early return leaves the popup open, with the saved flag and the points untouched.
    if (isTotalScore_BeeeNeture < price()) return;
    writeFlushed(savekeys::kBeeFarmUpgrade, true);
    // Adding the negated price takes it off: 120 saved points become 70. Assigning the result
    // keeps the global in step with the saved total.
    isTotalScore_BeeeNeture = settings().addInt(savekeys::kTotalScoreBeeNeture, -price());
    popScene();
}

void Upgrade_HoneyNest::CloseAction() {
    Tap_Sound();
    popupPress(close_);
    popScene();
}

// The scene is not popped here; closing is left to the two buttons.
void Upgrade_HoneyNest::onBackKey() { setBackKeyEnabled(false); }
