/*
 * Shows a start picture for two seconds, then swaps in the main screen. The build places the
 * picture twice, schedules the move and switches input off; the move needs no touch.
 */
#include "screens/Splace_Screen.h"

#include "app/Layout.h"
#include "app/UpcomingPictures.h"
#include "screens/Main_Screen.h"

using namespace engine;

std::shared_ptr<Scene> Splace_Screen::createScene() { return createSceneWith<Splace_Screen>(); }

bool Splace_Screen::init() {
    expectPictures("ZQ_MS_");  // the next screen's
    const Size win = winSize();
    // The comparison is strict, so a square window such as 768 x 768 takes the portrait picture.
    const std::string picture = win.width > win.height ? "SpaceScreenLandscape.png" : "SpaceScreenPortrait.png";

    auto full = Sprite::create(picture);
    full->setPosition(designPoint(512, 384));
    full->setScale(designScaleX(), designScaleY());
    addChild(full);
    splash_ = full.get();

    auto narrow = Sprite::create(picture);
    narrow->setPosition(designPoint(512, 384));
    // Same height but 0.8 of the width: with designScaleX() at 1.5 this copy is scaled to 1.2, the
    // full one to 1.5.
    narrow->setScale(designScaleX() * 0.8f, designScaleY());
    addChild(narrow);
    splashNarrow_ = narrow.get();

    scheduleOnce("Goto_MainScreen", 2.0f, [this] { Goto_MainScreen(); });

    // No unlock is scheduled here: the main screen's own build turns input back on.
    registerTouchListener();
    setDispatcherEnabled(false);
    return true;
}

void Splace_Screen::Goto_MainScreen() { replaceScene(Main_Screen::createScene()); }

void Splace_Screen::Touch_Enable() { setDispatcherEnabled(true); }

void Splace_Screen::Touch_Disable() { setDispatcherEnabled(false); }
