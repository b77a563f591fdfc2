#include "screens/PauseScreen_SnakeHive.h"

#include "app/GameCatalog.h"
#include "app/GameConstants.h"
#include "app/Globals.h"
#include "app/Layout.h"
#include "app/PopupLayout.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "screens/GameLayer.h"
#include "screens/Instruction_Screren.h"
#include "screens/Level_Screen.h"

using namespace engine;

namespace {
constexpr float kEffectsOnVolume = 1.0f;
}  // namespace

std::shared_ptr<Scene> PauseScreen_SnakeHive::createScene() { return createSceneWith<PauseScreen_SnakeHive>(); }

bool PauseScreen_SnakeHive::init() {
    background_ = addPausedGameBackground(*this);
    dim_ = addDimOverlay(*this);

    auto board = Sprite::create("LC_SC_Pause.png");
    board->setPosition(designPoint(512, 438));
    board->setScale(designScaleX(), designScaleY());
    addChild(board);
    board_ = board.get();

    auto resume = popupButton("ZQ_PS_resume.png", 509, 477, [this](MenuItem*) { ResumeAction(); });
    auto menuButton = popupButton("ZQ_PS_menu.png", 327, 345, [this](MenuItem*) { LevelAction(); });
    auto replay = popupButton("ZQ_PS_replay.png", 420, 345, [this](MenuItem*) { ReplyAction(); });
    // The toggles are named after the other setting: "sound" pictures switch the music, and
    // "music" pictures switch the sound effects.
    auto music = popupButton(isMusic == 0 ? "ZQ_PS_sound_off.png" : "ZQ_PS_sound_on.png", 514, 345,
                             [this](MenuItem*) { sndBGAction(); });
    auto sound = popupButton(isVocal == 0 ? "ZQ_PS_music_off.png" : "ZQ_PS_music_on.png", 610, 345,
                             [this](MenuItem*) { sndMusicAction(); });
    auto hint = popupButton("ZQ_PS_Hint.png", 703, 345, [this](MenuItem*) { HintAction(); });
    resume_ = resume.get();
    menu_ = menuButton.get();
    replay_ = replay.get();
    musicToggle_ = music.get();
    soundToggle_ = sound.get();
    hint_ = hint.get();

    // The pointers kept above do not own the buttons. The menu, itself a child of this layer,
    // keeps them alive once init returns.
    auto menu = Menu::create({resume, menuButton, replay, music, sound, hint});
    menu->setPosition(0, 0);
    addChild(menu);

    if (isIphon5) applyCompactLayout(*this, *background_);
    finishBuild();
    return true;
}

void PauseScreen_SnakeHive::ResumeAction() {
    Tap_Sound();
    popScene();
}

void PauseScreen_SnakeHive::LevelAction() {
    // The fade takes time, so input goes off first to keep a second tap from starting another
    // change.
    Touch_Disable();
    Tap_Sound();
    popupPress(menu_);
    replaceSceneWithFade(Level_Screen::createScene());
}

// The maze counters are cleared whichever game is replayed, and before the new scene is built, so
// a maze begins again at play area 0.
void PauseScreen_SnakeHive::ReplyAction() {
    Snake_HoneyCNT = 0;
    Snake_BeeCNT = 0;
    Snake_which_PlayArea = 0;
    Touch_Disable();
    Tap_Sound();
    popupPress(replay_);
    // The maze target stays as it is: a replay repeats the current play area's target.
    auto scene = createGameScene(isSelectedLevel);
    if (!scene) {
        // Input is already off: leading nowhere would leave the player stuck on a dead popup.
        log("PauseScreen_SnakeHive: no game %d to replay, back to the selection", isSelectedLevel);
        scene = Level_Screen::createScene();
    }
    replaceSceneWithFade(std::move(scene));
}

void PauseScreen_SnakeHive::HintAction() {
    Tap_Sound();
    // The paused game shows its hand again once the player is back in it.
    if (GameLayer* game = pausedGame()) game->showGestureHand();
    pushScene(Instruction_Screren::createScene());
}

GameLayer* PauseScreen_SnakeHive::pausedGame() {
    const std::vector<Scene*> stack = director().sceneStack();
    // The stack runs from the bottom; the game is the nearest scene below this popup's.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it == nullptr || (*it)->children().empty()) continue;
        if (auto* game = dynamic_cast<GameLayer*>((*it)->children().front().get())) return game;
    }
    return nullptr;
}

// The new picture is cut to the size the button has now: an item of 80 by 80 takes the rectangle
// from 0, 0 to 80, 80. Toggle pictures therefore need to match in size.
void PauseScreen_SnakeHive::showToggle(MenuItem& item, const std::string& picture) {
    const Size size = item.contentSize();
    item.setNormalImage(Sprite::create(picture, Rect{0, 0, size.width, size.height}));
}

// The track is silenced through its volume and not stopped, so switching back on only has to
// restore kMusicVolume.
void PauseScreen_SnakeHive::sndBGAction() {
    Tap_Sound();
    if (isMusic == 1) {
        isMusic = 0;
        showToggle(*musicToggle_, "ZQ_PS_sound_off.png");
        audio().setBackgroundMusicVolume(0.0f);
    } else {
        isMusic = 1;
        showToggle(*musicToggle_, "ZQ_PS_sound_on.png");
        audio().setBackgroundMusicVolume(kMusicVolume);
    }
}

void PauseScreen_SnakeHive::sndMusicAction() {
    // The tap comes first, so it is heard when switching off and silent when switching on.
    Tap_Sound();
    if (isVocal == 1) {
        isVocal = 0;
        showToggle(*soundToggle_, "ZQ_PS_music_off.png");
        // Off is exactly 0 here, while the title screen's switch uses a tiny value above 0.
        audio().setEffectsVolume(0.0f);
    } else {
        isVocal = 1;
        showToggle(*soundToggle_, "ZQ_PS_music_on.png");
        audio().setEffectsVolume(kEffectsOnVolume);
    }
}

// The first back press only disables the key; the popup stays open and is left through its
// buttons.
void PauseScreen_SnakeHive::onBackKey() { setBackKeyEnabled(false); }
