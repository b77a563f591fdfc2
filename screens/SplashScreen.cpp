/*
 * Holds a start picture on screen with input off until a two-second timer replaces the scene with
 * the main screen.
 */
#include "screens/SplashScreen.h"

#include "common/Layout.h"
#include "common/UpcomingPictures.h"
#include "screens/MainScreen.h"

using namespace engine;

std::shared_ptr<Scene> SplashScreen::createScene() { return createSceneWith<SplashScreen>(); }

bool SplashScreen::init() {
    expectPictures("ZQ_MS_");  // the next screen's
    const Size win = winSize();
    const std::string picture = win.width > win.height ? "SpaceScreenLandscape.png" : "SpaceScreenPortrait.png";

    auto full = Sprite::create(picture);
    full->setPosition(designPoint(512, 384));
    full->setScale(designScaleX(), designScaleY());
    addChild(full);
    splash_ = full.get();

    // Added after the full-size copy and centred on the same point, so only the width differs: 0.8
    // against 1.0 of designScaleX().
    auto narrow = Sprite::create(picture);
    narrow->setPosition(designPoint(512, 384));
    narrow->setScale(designScaleX() * 0.8f, designScaleY());
    addChild(narrow);
    splashNarrow_ = narrow.get();

    scheduleOnce("openMainScreen", 2.0f, [this] { openMainScreen(); });

    // No unlock is scheduled here: the main screen's own build turns input back on.
    registerTouchListener();
    // The dispatcher belongs to the director, not to this layer, so the off state outlasts this
    // scene until another screen switches it on.
    setDispatcherEnabled(false);
    return true;
}

void SplashScreen::openMainScreen() { replaceScene(MainScreen::createScene()); }

// Unlike the base version, this leaves the back-key listener as it is.
void SplashScreen::enableTouch() { setDispatcherEnabled(true); }

void SplashScreen::disableTouch() { setDispatcherEnabled(false); }
