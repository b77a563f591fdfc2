/*
 * Explains the game numbered isSelectedLevel on a board over the dimmed game, in writing and
 * aloud. The same global is read again on closing to choose the save key, so it must not change
 * while the popup is up. Everything is built in init; after that only the close button's callback,
 * CloseAction, leads back to the scene below.
 */
#include "screens/Instruction_Screren.h"

#include "app/GameCatalog.h"
#include "app/GameConstants.h"
#include "app/Globals.h"
#include "app/Layout.h"
#include "app/PopupLayout.h"
#include "app/SaveKeys.h"
#include "app/Speech.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Menu.h"

using namespace engine;

namespace {
constexpr Color3B kTextColour{255, 189, 16};
}  // namespace

std::shared_ptr<Scene> Instruction_Screren::createScene() { return createSceneWith<Instruction_Screren>(); }

// A number without a catalog entry gives the static empty string, which keeps the returned
// reference valid.
const std::string& Instruction_Screren::textFor(int n) {
    static const std::string kNone;
    const GameEntry* game = findGame(n);
    return game != nullptr ? game->instructions : kNone;
}

bool Instruction_Screren::init() {
    background_ = addPausedGameBackground(*this);
    dim_ = addDimOverlay(*this);

    auto board = Sprite::create("ZQ_IS_pop.png");
    board->setPosition(designPoint(513, 429));
    board->setScale(designScaleX(), designScaleY());
    addChild(board);
    board_ = board.get();

    if (findGame(isSelectedLevel) == nullptr) log("Instruction_Screren: no text for game %d", isSelectedLevel);
    auto text = Label::createWithTTF(textFor(isSelectedLevel), kGameFont, 45);
    // Colour, alignment, wrap width and anchor shape one paragraph: lines start at the left edge,
    // break at 750 and run down from the top left corner.
    text->setTextColor(kTextColour);
    text->setAlignment(TextAlign::Left);
    text->setWrapWidth(750);
    text->setAnchorPoint(Vec2{0, 1});
    text->setPosition(designPoint(152, 648));
    addChild(text);
    text_ = text.get();
    // Read aloud as well: most of the players cannot read it.
    sayOnScreen(*this, textFor(isSelectedLevel));

    auto close = MenuItem::create("UHN_close.png", "UHN_close.png", [this](MenuItem*) { CloseAction(); });
    close->setPosition(designPoint(920, 703));
    close->setScale(designScaleX(), designScaleY());
    auto menu = Menu::create({close});
    menu->setPosition(0, 0);
    addChild(menu);
    close_ = close.get();

    // Follows the last addChild, as the call is handed the whole layer along with its background.
    if (isIphon5) applyCompactLayout(*this, *background_);
    finishBuild();
    return true;
}

void Instruction_Screren::CloseAction() {
    // Only closing marks the instructions seen; the games' first-play check just reads the key.
    writeFlushed(savekeys::levelFirstTime(isSelectedLevel), true);
    Tap_Sound();
    popupPress(close_);
    popScene();
}

// Neither pops the scene nor marks the instructions seen; that is left to CloseAction.
void Instruction_Screren::onBackKey() { setBackKeyEnabled(false); }
