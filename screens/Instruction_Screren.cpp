#include "screens/Instruction_Screren.h"

#include "app/GameConstants.h"
#include "app/Globals.h"
#include "app/Layout.h"
#include "app/PopupLayout.h"
#include "app/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Menu.h"

using namespace engine;

namespace {
// One paragraph per game, as the children read them (the apostrophes are typographic, U+2019).
const std::string kTexts[8] = {
    "",
    "You have to direct the bee to flowers by drawing the path. And redirect bees back to their hive to make "
    "honey. The more you collect nectar the more you score bee points. Make sure your bees don\u2019t dive. Be "
    "quick.",
    "Go for hunting nectars in a beautiful big garden. Just move your finders on screen to move the bee in any "
    "direction. Try to collect as much as possible and be a highest scorer.",
    "Oh, the hive seems to be broken. Fix them by fitting the correct hive blocks. The faster you fix the hive, "
    "the more you score bee points.",
    "The spiders are attacking the bee hive. Move queen bee left and right and attack the spiders to kill them. "
    "Don\u2019t let the spiders land on your hive.",
    "Drag and drop all the honey bees flying around to your hive. This makes honey and fills the bottle. The more "
    "you fill the bottle the more you score. Make sure to smash the flies and don\u2019t let them enter the "
    "bottle to ruin the honey.",
    "Challenging game it is. Keep tapping the bee to keep it flying and pass through the wood logs. Collect the "
    "nectar on the way. How long can you pass?",
    "A new kind of maze game. Move bee right, left, up and down to collect the nectars. Collect the bee hive to "
    "increase your chance of being hit by the block which reduces your life. Avoid hitting the maze walls as "
    "well.",
};
constexpr Color3B kTextColour{255, 189, 16};
}  // namespace

std::shared_ptr<Scene> Instruction_Screren::createScene() { return createSceneWith<Instruction_Screren>(); }

const std::string& Instruction_Screren::textFor(int n) { return kTexts[n >= 1 && n <= 7 ? n : 0]; }

bool Instruction_Screren::init() {
    background_ = addPausedGameBackground(*this);
    dim_ = addDimOverlay(*this);

    auto board = Sprite::create("ZQ_IS_pop.png");
    board->setPosition(designPoint(513, 429));
    board->setScale(designScaleX(), designScaleY());
    addChild(board);
    board_ = board.get();

    if (isSelectedLevel < 1 || isSelectedLevel > 7) log("Instruction_Screren: no text for game %d", isSelectedLevel);
    auto text = Label::createWithTTF(textFor(isSelectedLevel), kGameFont, 45);
    text->setTextColor(kTextColour);
    text->setAlignment(TextAlign::Left);
    text->setWrapWidth(750);
    text->setAnchorPoint(Vec2{0, 1});
    text->setPosition(designPoint(152, 648));
    addChild(text);
    text_ = text.get();

    auto close = MenuItem::create("UHN_close.png", "UHN_close.png", [this](MenuItem*) { CloseAction(); });
    close->setPosition(designPoint(920, 703));
    close->setScale(designScaleX(), designScaleY());
    auto menu = Menu::create({close});
    menu->setPosition(0, 0);
    addChild(menu);
    close_ = close.get();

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

void Instruction_Screren::onBackKey() { setBackKeyEnabled(false); }
