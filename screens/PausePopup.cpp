#include "screens/PausePopup.h"

#include "common/GameCatalog.h"
#include "common/GameConstants.h"
#include "common/Layout.h"
#include "common/PopupLayout.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "screens/GameLayer.h"
#include "screens/InstructionPopup.h"
#include "screens/SelectionScreen.h"

using namespace engine;

namespace {
constexpr float kEffectsOnVolume = 1.0f;

// The game the popup was pushed over: the layer of the scene under it.
GameLayer* gameBelow() {
    const std::vector<Scene*> stack = director().sceneStack();
    if (stack.size() < 2) return nullptr;
    for (const auto& child : stack[stack.size() - 2]->children()) {
        if (auto* game = dynamic_cast<GameLayer*>(child.get())) return game;
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<Scene> PausePopup::createScene() { return createSceneWith<PausePopup>(); }

bool PausePopup::init() {
    background_ = addPausedGameBackground(*this);
    dim_ = addDimOverlay(*this);

    auto board = Sprite::create("LC_SC_Pause.png");
    board->setPosition(designPoint(512, 438));
    board->setScale(designScaleX(), designScaleY());
    addChild(board);
    board_ = board.get();

    auto resume = popupButton("ZQ_PS_resume.png", 509, 477, [this](MenuItem*) { resumePressed(); });
    auto menuButton = popupButton("ZQ_PS_menu.png", 327, 345, [this](MenuItem*) { menuPressed(); });
    auto replay = popupButton("ZQ_PS_replay.png", 420, 345, [this](MenuItem*) { replayPressed(); });
    // The toggles are named after the other setting: "sound" pictures switch the music, and
    // "music" pictures switch the sound effects.
    auto music = popupButton(session().musicOn == 0 ? "ZQ_PS_sound_off.png" : "ZQ_PS_sound_on.png", 514, 345,
                             [this](MenuItem*) { effectsTogglePressed(); });
    auto sound = popupButton(session().effectsOn == 0 ? "ZQ_PS_music_off.png" : "ZQ_PS_music_on.png", 610, 345,
                             [this](MenuItem*) { musicTogglePressed(); });
    auto hint = popupButton("ZQ_PS_Hint.png", 703, 345, [this](MenuItem*) { hintPressed(); });
    resume_ = resume.get();
    menu_ = menuButton.get();
    replay_ = replay.get();
    musicToggle_ = music.get();
    soundToggle_ = sound.get();
    hint_ = hint.get();

    auto menu = Menu::create({resume, menuButton, replay, music, sound, hint});
    menu->setPosition(0, 0);
    addChild(menu);

    if (session().compactLayout) applyCompactLayout(*this, *background_);
    finishBuild();
    return true;
}

void PausePopup::resumePressed() {
    playTapSound();
    if (GameLayer* game = gameBelow()) game->resumeFromPause();
    popScene();
}

void PausePopup::menuPressed() {
    disableTouch();
    playTapSound();
    popupPress(menu_);
    replaceSceneWithFade(SelectionScreen::createScene());
}

void PausePopup::replayPressed() {
    // A replay starts every game's carried progress over (the maze's counters), whichever game is
    // paused: none outlives a replay.
    startEveryGameOver();
    disableTouch();
    playTapSound();
    popupPress(replay_);
    // The maze target stays as it is: a replay repeats the current play area's target.
    auto scene = createGameScene(session().currentGame);
    if (!scene) {
        // Input is already off: leading nowhere would leave the player stuck on a dead popup.
        log("PausePopup: no game %d to replay, back to the selection", session().currentGame);
        scene = SelectionScreen::createScene();
    }
    replaceSceneWithFade(std::move(scene));
}

void PausePopup::hintPressed() {
    playTapSound();
    // The paused game shows its hand again once the player is back in it.
    if (GameLayer* game = pausedGame()) game->showGestureHand();
    pushScene(InstructionPopup::createScene());
}

GameLayer* PausePopup::pausedGame() {
    const std::vector<Scene*> stack = director().sceneStack();
    // The stack runs from the bottom; the game is the nearest scene below this popup's.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it == nullptr || (*it)->children().empty()) continue;
        if (auto* game = dynamic_cast<GameLayer*>((*it)->children().front().get())) return game;
    }
    return nullptr;
}

void PausePopup::showToggle(MenuItem& item, const std::string& picture) {
    const Size size = item.contentSize();
    item.setNormalImage(Sprite::create(picture, Rect{0, 0, size.width, size.height}));
}

void PausePopup::effectsTogglePressed() {
    playTapSound();
    if (session().musicOn == 1) {
        session().musicOn = 0;
        showToggle(*musicToggle_, "ZQ_PS_sound_off.png");
        audio().setBackgroundMusicVolume(0.0f);
    } else {
        session().musicOn = 1;
        showToggle(*musicToggle_, "ZQ_PS_sound_on.png");
        audio().setBackgroundMusicVolume(kMusicVolume);
    }
}

void PausePopup::musicTogglePressed() {
    // The tap comes first, so it is heard when switching off and silent when switching on.
    playTapSound();
    if (session().effectsOn == 1) {
        session().effectsOn = 0;
        showToggle(*soundToggle_, "ZQ_PS_music_off.png");
        audio().setEffectsVolume(0.0f);
    } else {
        session().effectsOn = 1;
        showToggle(*soundToggle_, "ZQ_PS_music_on.png");
        audio().setEffectsVolume(kEffectsOnVolume);
    }
}

void PausePopup::onBackKey() { setBackKeyEnabled(false); }
