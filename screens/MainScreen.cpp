/*
 * Builds the title screen with its animations already running, then waits for touches. The session
 * holds the music and sound switches: init picks the button pictures from them, and a press
 * changes the flag, the picture and the volume together. A touch that ends on play locks further
 * touches, runs the press animation and only then fades to the selection screen. The sprites are
 * children of this layer or of the title, and the members point to them for later use.
 */
#include "screens/MainScreen.h"

#include "bridge/HostCalls.h"
#include "common/Animations.h"
#include "common/GameConstants.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "common/TouchTargets.h"
#include "common/UpcomingPictures.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "screens/SelectionScreen.h"

using namespace engine;

namespace {
// Not 0: the title screen's sound switch leaves effects just audible to the audio engine.
constexpr float kEffectsOffVolume = 0.00001f;
constexpr float kEffectsOnVolume = 1.0f;
constexpr float kPressSeconds = 0.2f;

// Makes a new action on each call, so that every bee runs its own.
ActionPtr titleBeeFlap() {
    return wingFlap("ZQ_MS_bee_2.png", "ZQ_MS_bee_1.png", 0.1f);
}
}  // namespace

std::shared_ptr<Scene> MainScreen::createScene() { return createSceneWith<MainScreen>(); }

float MainScreen::buttonScaleX() { return designScaleX() * session().spriteScaleX; }

bool MainScreen::init() {
    expectPictures("ZQ_LS_ ZQ_MS_Back");  // the next screen's
    session().currentGame = 1;

    auto sky = Sprite::create("ZQ_MS_Sky.png");
    sky->setPosition(winCenter());
    sky->setScale(designScaleX(), designScaleY());
    addChild(sky);
    sky_ = sky.get();

    // Added after the sky and before the garden, so the clouds drift between the two.
    clouds_[0] = addCloud("ZQ_MS_cloud_1.png", 356, 1.0f, 1.0f);
    clouds_[1] = addCloud("ZQ_MS_cloud_2.png", 718, 3.0f, 2.0f);
    clouds_[2] = addCloud("ZQ_MS_cloud_3.png", 453, 5.0f, 2.0f);

    auto garden = Sprite::create("ZQ_MS_BG.png");
    garden->setPosition(winCenter());
    garden->setScale(designScaleX(), designScaleY());
    addChild(garden);
    garden_ = garden.get();

    // The play button starts invisible at scale 0: the first pass of its pulse pops it in.
    auto play = Sprite::create("ZQ_MS_play.png");
    play->setPosition(designPoint(506, 194));
    play->setScale(0.0f);
    play->runAction(repeatForever(sequence({
        scaleTo(0.2f, buttonScaleX() * 1.1f, designScaleY()),
        scaleTo(0.2f, buttonScaleX() * 0.9f, designScaleY() * 0.9f),
        scaleTo(0.2f, buttonScaleX(), designScaleY()),
    })));
    addChild(play);
    playButton_ = play.get();

    // On a small screen the two switches stand further apart, so that a finger finds each.
    const float apart = spreadApart(986 - 915);
    auto sound = Sprite::create(session().effectsOn == 0 ? "ZQ_MS_sound_off.png" : "ZQ_MS_sound_on.png");
    sound->setPosition(designPoint(1500, 724));
    sound->setScale(buttonScaleX(), designScaleY());
    // Slides in from the right at 1.5 s and settles at 2.5 s; the music switch follows half a
    // second later. Sound moves right by the spread and music left, so the gap between them is 71
    // plus twice the spread.
    sound->runAction(sequence({delayTime(1.5f), easeBackOut(moveTo(1.0f, designPoint(986 + apart, 727)))}));
    addChild(sound);
    soundButton_ = sound.get();

    auto music = Sprite::create(session().musicOn == 0 ? "ZQ_MS_Music_off.png" : "ZQ_MS_Music_on.png");
    music->setPosition(designPoint(1500, 724));
    music->setScale(buttonScaleX(), designScaleY());
    music->runAction(sequence({delayTime(2.0f), easeBackOut(moveTo(1.0f, designPoint(915 - apart, 727)))}));
    addChild(music);
    musicButton_ = music.get();

    auto title = Sprite::create("ZQ_MS_Title_android.png");
    title->setPosition(designPoint(512, 1200));
    title->setScale(designScaleX() * 0.9f * session().spriteScaleX, designScaleY() * 0.9f);
    // Waits 1 s, then drops from height 1200 to 625; the easing overshoots a little before it
    // settles.
    title->runAction(sequence({delayTime(1.0f), easeBackOut(moveTo(1.0f, designPoint(512, 625)))}));
    addChild(title);
    title_ = title.get();

    // The bee on the title rides along with it, in the title's own coordinates and scale.
    auto titleBee = Sprite::create("ZQ_MS_bee_1.png");
    titleBee->setPosition(324, 164);
    titleBee->runAction(titleBeeFlap());
    title->addChild(titleBee);
    titleBee_ = titleBee.get();

    const Vec2 beeSpots[3] = {designPoint(923, 542), designPoint(923, 542), designPoint(161, 573)};
    for (int i = 0; i < 3; ++i) {
        auto bee = Sprite::create("ZQ_MS_bee_1.png");
        bee->setPosition(beeSpots[i]);
        bee->setScale(buttonScaleX(), designScaleY());
        bee->runAction(titleBeeFlap());
        addChild(bee);
        bees_[i] = bee.get();
    }
    // With no displacement the hop ends where it began, so repeating it does not move the bee
    // away. It runs alongside the wing flap started above.
    bees_[2]->runAction(repeatForever(jumpBy(2.0f, Vec2{0, 0}, 5.0f, 1)));

    finishBuild();
    return true;
}

// Two endless actions run side by side, one for the size and one for the drift. The drift covers
// 2000 design units in 20 s, then jumps back to the start. Both delays belong to the repeated
// sequence, so they add up between passes: the second cloud waits 3 s at first, and 2 + 3 = 5 s
// before each later pass.
Sprite* MainScreen::addCloud(const std::string& picture, float y, float firstDelay, float secondDelay) {
    auto cloud = Sprite::create(picture);
    cloud->setPosition(designPoint(1500, y));
    cloud->setScale(designScale());
    cloud->runAction(repeatForever(sequence({scaleTo(5.0f, designScale() * 0.9f), scaleTo(5.0f, designScale())})));
    cloud->runAction(repeatForever(sequence({
        delayTime(firstDelay),
        moveTo(20.0f, designPoint(-500, y)),
        place(designPoint(1500, y)),
        delayTime(secondDelay),
    })));
    addChild(cloud);
    return cloud.get();
}

void MainScreen::openSelectionScreen() { replaceSceneWithFade(SelectionScreen::createScene()); }

void MainScreen::enableTouch() { setDispatcherEnabled(true); }

void MainScreen::disableTouch() { setDispatcherEnabled(false); }

void MainScreen::onTouchEnded(const Touch& touch) {
    ScreenLayer::onTouchEnded(touch);
    const Vec2 point = touchPoint();
    // The case numbers are positions in this list, so reordering the buttons means reordering the
    // cases. A touch that hits none of them falls to the default and does nothing.
    switch (answeringButton({playButton_, musicButton_, soundButton_}, point)) {
        case 0: playPressed(); break;
        case 1: musicPressed(); break;
        case 2: soundPressed(); break;
        default: break;
    }
}

void MainScreen::playPressed() {
    // Locked before the press animation starts, so a second tap during its 0.2 s cannot open the
    // selection twice. Nothing here unlocks it again, as the scene is about to be replaced.
    disableTouch();
    playTapSound();
    // The pulse keeps running alongside; the press is what leads on.
    pressFeedback(playButton_, kPressSeconds, buttonScaleX(), designScaleY(), [this] { openSelectionScreen(); });
}

// The flag decides the direction: 1 switches to off, and any other value switches to on.
void MainScreen::musicPressed() {
    // Music off only silences the track; it keeps playing so switching back is seamless.
    if (session().musicOn == 1) {
        session().musicOn = 0;
        musicButton_->setPicture("ZQ_MS_Music_off.png");
        audio().setBackgroundMusicVolume(0.0f);
    } else {
        session().musicOn = 1;
        musicButton_->setPicture("ZQ_MS_Music_on.png");
        // Back to the game's own music level, not to full volume.
        audio().setBackgroundMusicVolume(kMusicVolume);
    }
    playTapSound();
}

// Flag, picture and volume change together; the flag is what init reads when the title screen is
// built again, so the button then shows the right state.
void MainScreen::soundPressed() {
    if (session().effectsOn == 1) {
        session().effectsOn = 0;
        soundButton_->setPicture("ZQ_MS_sound_off.png");
        audio().setEffectsVolume(kEffectsOffVolume);
    } else {
        session().effectsOn = 1;
        soundButton_->setPicture("ZQ_MS_sound_on.png");
        audio().setEffectsVolume(kEffectsOnVolume);
    }
    // Played after the switch, so it is heard at the volume just chosen.
    playTapSound();
}

void MainScreen::onBackKey() { HostCalls::askToQuit(); }
