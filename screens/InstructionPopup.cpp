/*
 * Builds the popup from back to front: the paused game's background, the dimming, the board, the
 * text and the close button. The session's current game number picks both the text and the save
 * key, so it must be set before the scene is created and stay the same until closing. The close
 * button leads to closePressed, which saves, gives feedback and pops.
 */
#include "screens/InstructionPopup.h"

#include "common/GameCatalog.h"
#include "common/GameConstants.h"
#include "common/Layout.h"
#include "common/PopupLayout.h"
#include "common/SaveKeys.h"
#include "common/Speech.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Menu.h"

using namespace engine;

namespace {
constexpr Color3B kTextColour = kHoneyColour;
}  // namespace

std::shared_ptr<Scene> InstructionPopup::createScene() { return createSceneWith<InstructionPopup>(); }

// Returns a reference, so the empty fallback is static and outlives the call.
const std::string& InstructionPopup::textFor(int n) {
    static const std::string kNone;
    const GameEntry* game = findGame(n);
    return game != nullptr ? game->instructions : kNone;
}

bool InstructionPopup::init() {
    background_ = addPausedGameBackground(*this);
    dim_ = addDimOverlay(*this);

    auto board = Sprite::create("ZQ_IS_pop.png");
    board->setPosition(designPoint(513, 429));
    board->setScale(designScaleX(), designScaleY());
    addChild(board);
    board_ = board.get();

    // An unknown number is only logged; the popup still opens, with empty text and a working close
    // button.
    if (findGame(session().currentGame) == nullptr) log("InstructionPopup: no text for game %d", session().currentGame);
    auto text = Label::createWithTTF(textFor(session().currentGame), kGameFont, 45);
    text->setTextColor(kTextColour);
    text->setAlignment(TextAlign::Left);
    text->setWrapWidth(750);
    // Held by its top left corner, so a longer text grows downwards from the same spot.
    text->setAnchorPoint(Vec2{0, 1});
    text->setPosition(designPoint(152, 648));
    addChild(text);
    text_ = text.get();
    // Read aloud as well: most of the players cannot read it.
    sayOnScreen(*this, textFor(session().currentGame));

    auto close = MenuItem::create("UHN_close.png", "UHN_close.png", [this](MenuItem*) { closePressed(); });
    close->setPosition(designPoint(920, 703));
    close->setScale(designScaleX(), designScaleY());
    auto menu = Menu::create({close});
    menu->setPosition(0, 0);
    addChild(menu);
    close_ = close.get();

    if (session().compactLayout) applyCompactLayout(*this, *background_);
    finishBuild();
    return true;
}

void InstructionPopup::closePressed() {
    // Only closing marks the instructions seen; the games' first-play check just reads the key.
    writeFlushed(savekeys::levelFirstTime(session().currentGame), true);
    playTapSound();
    popupPress(close_);
    // Comes last, because the press above still needs the close button.
    popScene();
}

void InstructionPopup::onBackKey() { setBackKeyEnabled(false); }
