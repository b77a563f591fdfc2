// The pushed popups: the instructions and the pause popup, over a stand-in game.
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Menu.h"
#include "games/maze_collect/MazeCollectSession.h"
#include "screens/InstructionPopup.h"
#include "screens/MainScreen.h"
#include "screens/PausePopup.h"
#include "StubGame.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the instruction and pause popups over a counting StubGame and checks what they show, what
// they write and where their buttons lead. The fixture puts the stub on screen, a test pushes a
// popup over it, taps through the harness, steps a frame so the scene change takes hold, then
// reads the outcome from the director's stack, the settings, the session and the audio log. The
// popups take the game from session().currentGame, so that number must be set before the push. The
// raw stub pointer holds good while its scene is on the stack; the weak scene pointer tells when
// it has gone.
constexpr const char* kApostrophe = "\xE2\x80\x99";  // U+2019 in UTF-8

class Popups : public testing::Test {
protected:
    // Game n running with its input live, as when the player pauses it.
    void runGame(int n) {
        // The main screen comes first, then the stub replaces it, so the stub is the bottom scene
        // of the stack and a popup over it makes two.
        h.toMainScreen();
        session().currentGame = n;
        std::shared_ptr<engine::Scene> scene;
        game = StubGame::runNew(&scene);
        // Kept weak on purpose of the release tests: the strong local ends with this method,
        // leaving the director to decide how long the scene lives.
        gameScene = scene;
        h.step(1);
        h.advance(2.5);
    }
    template <class Popup>
    Popup* push() {
        // The pushed scene takes over during the next frame, so without the step the lookup below
        // would still meet the game.
        engine::director().pushScene(Popup::createScene());
        h.step(1);
        return h.screen<Popup>();
    }
    // Pushes a popup and waits out its lock (touches after 1 s, back key after 2 s).
    template <class Popup>
    Popup* pushLive() {
        Popup* popup = push<Popup>();
        h.advance(2.0);
        return popup;
    }
    bool seen(int n) { return engine::settings().getBool(savekeys::levelFirstTime(n)); }
    // Looks for the key itself rather than its value, so a stored false counts as written too;
    // seen() could not tell that from a key that is absent.
    bool keyExists(int n) {
        for (const auto& e : engine::settings().entries())
            if (e.key == savekeys::levelFirstTime(n)) return true;
        return false;
    }

    GameHarness h;
    StubGame* game = nullptr;
    std::weak_ptr<engine::Scene> gameScene;
};

// What one game number must bring up in both popups. The opening is a prefix of the paragraph, and
// apostrophe says whether U+2019 occurs anywhere in the whole text, not just in the opening: game
// 1 has it in a later sentence.
struct GameLook {
    int game;
    const char* background;
    bool front;  ///< buzzy bee's front picture over it
    const char* opening;
    bool apostrophe;
};
// Games 1, 3, 4 and 5 share one background, and game 6 alone has the front picture, so the lookups
// must also come back empty for the other six.
const GameLook kLooks[] = {
    {1, "ZQ_BF_Bg.png", false, "You have to direct the bee to flowers by drawing the path.", true},
    {2, "ZQ_NH_BG_1.png", false, "Go for hunting nectars in a beautiful big garden.", false},
    {3, "ZQ_BF_Bg.png", false, "Oh, the hive seems to be broken.", false},
    {4, "ZQ_BF_Bg.png", false, "The spiders are attacking the bee hive.", true},
    {5, "ZQ_BF_Bg.png", false, "Drag and drop all the honey bees flying around to your hive.", true},
    {6, "QV_BB_BG.png", true, "Challenging game it is.", false},
    {7, "ZQ_SC_BG.png", false, "A new kind of maze game.", false},
};

// Counts matches byte by byte, restarting one byte after each hit, so overlapping matches count:
// "aa" occurs twice in "aaa". The three-byte apostrophe cannot overlap itself and counts once for
// each character.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(Popups, InstructionsShowEachGamesTextOverItsBackground) {
    runGame(1);
    for (const GameLook& look : kLooks) {
        SCOPED_TRACE(look.game);
        // The stub below stays the same throughout; changing this number is enough to change what
        // the next popup shows.
        session().currentGame = look.game;
        auto* popup = push<InstructionPopup>();
        ASSERT_NE(popup, nullptr);
        const std::string& text = popup->textLabel()->string();
        // With a start position of 0, rfind can match at index 0 or not at all, which makes this a
        // starts-with check.
        EXPECT_EQ(text.rfind(look.opening, 0), 0u);
        EXPECT_EQ(count(text, "'"), 0);  // typographic apostrophes only
        EXPECT_EQ(count(text, kApostrophe) > 0, look.apostrophe);
        EXPECT_EQ(popup->background()->picture(), look.background);
        EXPECT_EQ(h.findByPicture("QV_BB_Front_BG.png") != nullptr, look.front);
        EXPECT_FALSE(keyExists(look.game));  // showing them writes nothing
        // Popped before the next round, so the popups do not pile up and the picture lookup for
        // the next game does not find this one's pictures.
        engine::director().popScene();
        h.step(1);
    }
    EXPECT_EQ(InstructionPopup::textFor(1),
              std::string("You have to direct the bee to flowers by drawing the path. And redirect bees back to their "
                          "hive to make honey. The more you collect nectar the more you score bee points. Make sure "
                          "your bees don") + kApostrophe + "t dive. Be quick.");
}

TEST_F(Popups, InstructionTextAndButtonsSitAsLaidOut) {
    runGame(4);
    auto* popup = push<InstructionPopup>();
    const engine::Label* text = popup->textLabel();
    // Anchor (0, 1) is the top left corner, so the position below is where the paragraph starts
    // and it grows downwards. Wrapped at 750 from x = 152, it ends by 902, short of the close
    // button's middle at 920.
    EXPECT_EQ(text->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(text->position(), (engine::Vec2{152, 648}));
    EXPECT_EQ(text->style().font, "bahnschrift.ttf");
    EXPECT_FLOAT_EQ(text->style().size, 45);
    EXPECT_FLOAT_EQ(text->style().wrapWidth, 750);
    EXPECT_EQ(text->style().align, engine::TextAlign::Left);
    EXPECT_EQ(text->style().color, (engine::Color3B{255, 189, 16}));
    EXPECT_EQ(popup->closeButton()->position(), (engine::Vec2{920, 703}));
    EXPECT_EQ(popup->closeButton()->picture(), "UHN_close.png");
}

TEST_F(Popups, CompactLayoutNarrowsBothPopupsAboutTheirCentre) {
    runGame(1);
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "instructions");
        // The two popup types convert to each other in neither direction, so both arms are cast to
        // their common base to give the conditional one type.
        ScreenLayer* popup = pause ? static_cast<ScreenLayer*>(push<PausePopup>())
                                   : static_cast<ScreenLayer*>(push<InstructionPopup>());
        // The casts back down hold because the same flag chose the popup's type above.
        engine::Sprite* background = pause ? static_cast<PausePopup*>(popup)->background()
                                           : static_cast<InstructionPopup*>(popup)->background();
        EXPECT_FLOAT_EQ(popup->position().x, 113.0f);
        EXPECT_FLOAT_EQ(popup->scaleX(), 0.75f);
        EXPECT_FLOAT_EQ(popup->scaleY(), 1.0f);
        // The background is widened against the layer's narrowing: 0.75 x 1.4 = 1.05 of its own
        // width, so it is not squeezed with the rest.
        EXPECT_FLOAT_EQ(background->scaleX(), 1.4f);
        EXPECT_FLOAT_EQ(background->scaleY(), 1.0f);
        // The dim item sits at its menu's origin, the menu at the layer's centre.
        const auto* dim = h.findByPicture("blackBg.png");
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(dim->position(), (engine::Vec2{0, 0}));
        EXPECT_EQ(dim->parent()->position(), (engine::Vec2{512, 384}));
        EXPECT_EQ(dim->opacity(), 180);
        const engine::Rect box = dim->worldBoundingBox();
        // Narrowing about the centre leaves x = 512 where it is, and the layer's own shift then
        // moves it by 113 to 625.
        EXPECT_FLOAT_EQ(box.midX(), 512 + 113);
        EXPECT_FLOAT_EQ(box.midY(), 384);
        engine::director().popScene();
        h.step(1);
    }
}

TEST_F(Popups, ClosingTheInstructionsMarksOnlyThatGameAndPopsBack) {
    runGame(5);
    auto* popup = push<InstructionPopup>();
    const int frames = game->frames;
    // Serves twice: it gives the covered game time in which it must not count a frame, and it
    // outlasts the popup's touch lock so that the tap below is taken.
    h.advance(3.0);
    EXPECT_EQ(game->frames, frames);  // the game below stands still
    const int taps = h.tapSounds();
    h.tapNode(popup->closeButton());
    EXPECT_TRUE(seen(5));
    EXPECT_EQ(h.tapSounds(), taps + 1);
    for (int other : {1, 2, 3, 4, 6, 7}) EXPECT_FALSE(keyExists(other)) << other;
    // Durable at once: a reader of the file sees it.
    engine::SettingsStore other(engine::settings().path());
    // The key is spelled out here instead of built by savekeys, which pins the stored name: a
    // changed spelling would leave existing saves unread.
    EXPECT_TRUE(other.getBool("isLevelFirstTime5"));
    // This frame brings the game back to the top; the frame counter is checked after one more,
    // when the game has run again.
    h.step(1);
    EXPECT_EQ(h.runningScreen(), "StubGame");
    h.step(1);
    EXPECT_GT(game->frames, frames);
}

TEST_F(Popups, HintShowsThePausedGamesTextAgainAndClosingMarksItSeen) {
    runGame(2);
    // A mark for a game other than the current one: the text must follow currentGame, whatever
    // marks are stored.
    engine::settings().setBool(savekeys::levelFirstTime(6), true);
    auto* pause = pushLive<PausePopup>();
    h.tapNode(pause->hintButton());
    h.step(1);
    auto* hint = h.screen<InstructionPopup>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->textLabel()->string(), InstructionPopup::textFor(2));
    // The game, the pause popup and the hint over it. Closing the hint takes off one scene, which
    // leads back to the pause and not to the game.
    EXPECT_EQ(engine::director().sceneStack().size(), 3u);
    h.advance(1.0);
    h.tapNode(hint->closeButton());
    h.step(1);
    EXPECT_TRUE(seen(2));
    EXPECT_EQ(h.runningScreen(), "PausePopup");
    EXPECT_EQ(engine::director().sceneStack().size(), 2u);
}

TEST_F(Popups, PauseBackgroundFollowsThePausedGame) {
    runGame(1);
    for (const GameLook& look : kLooks) {
        SCOPED_TRACE(look.game);
        session().currentGame = look.game;
        auto* pause = push<PausePopup>();
        EXPECT_EQ(pause->background()->picture(), look.background);
        EXPECT_EQ(h.findByPicture("QV_BB_Front_BG.png") != nullptr, look.front);
        engine::director().popScene();
        h.step(1);
    }
}

TEST_F(Popups, ResumePopsAndTheGameRunsOn) {
    runGame(3);
    auto* pause = push<PausePopup>();
    const int frames = game->frames;
    h.advance(2.0);
    EXPECT_EQ(game->frames, frames);
    h.tapNode(pause->resumeButton());
    // An absolute count works because the way here, unlike the one through the selection, has
    // played no tap sound.
    EXPECT_EQ(h.tapSounds(), 1);
    h.step(1);
    EXPECT_EQ(h.runningScreen(), "StubGame");
    EXPECT_TRUE(engine::director().events().isEnabled());
    h.step(2);
    EXPECT_GT(game->frames, frames);
    // The tap on the resume button was meant for the popup; a count here would mean it also
    // reached the game underneath.
    EXPECT_EQ(game->touches, 0);
    EXPECT_EQ(game->backKeys, 0);
}

TEST_F(Popups, MenuGoesToTheSelectionUnderAFadeAndReleasesThePausedGame) {
    runGame(4);
    auto* pause = pushLive<PausePopup>();
    h.tapNode(pause->menuButton());
    // Input goes off within the tap itself, before the next scene runs, so a second tap cannot
    // start another change during the fade.
    EXPECT_FALSE(engine::director().events().isEnabled());
    EXPECT_EQ(h.tapSounds(), 1);
    h.step(1);
    EXPECT_EQ(h.runningScreen(), "SelectionScreen");
    EXPECT_TRUE(engine::director().isFading());
    h.advance(0.6);
    // Swapping just the top scene would leave two here, with the paused game still alive below.
    // From this point the fixture's game pointer must not be used.
    EXPECT_EQ(engine::director().sceneStack().size(), 1u);
    EXPECT_TRUE(gameScene.expired());
}

TEST_F(Popups, ReplayResetsTheMazeAndStartsTheSameGameAfresh) {
    runGame(3);
    engine::settings().setBool(savekeys::levelFirstTime(3), true);  // no instructions over the new game
    // All four values differ from 0, so the reset of three and the keeping of the target both
    // show.
    mazeCollectSession().nectar = 7;
    mazeCollectSession().bees = 3;
    mazeCollectSession().playArea = 4;
    mazeCollectSession().target = 20;
    auto* pause = pushLive<PausePopup>();
    h.tapNode(pause->replayButton());
    EXPECT_EQ((std::vector<int>{mazeCollectSession().nectar, mazeCollectSession().bees, mazeCollectSession().playArea}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(mazeCollectSession().target, 20);  // a replay keeps the play area's target
    EXPECT_FALSE(engine::director().events().isEnabled());
    h.step(1);
    EXPECT_TRUE(engine::director().isFading());
    EXPECT_EQ(h.runningScreen(), "HiveRepair");
    h.advance(0.6);
    EXPECT_EQ(engine::director().sceneStack().size(), 1u);
    EXPECT_TRUE(gameScene.expired());
}

TEST_F(Popups, ReplayOfANumberWithNoGameLeadsToTheSelectionRatherThanADeadPopup) {
    // The stub runs under any number, which allows a game number that no real game has.
    runGame(9);
    auto* pause = pushLive<PausePopup>();
    h.tapNode(pause->replayButton());
    h.step(1);
    EXPECT_EQ(h.runningScreen(), "SelectionScreen");
    EXPECT_TRUE(h.logged("no game 9 to replay"));
}

TEST_F(Popups, PauseSwitchesUseExactVolumesAndTapBeforeTheChange) {
    runGame(6);
    auto* pause = pushLive<PausePopup>();
    auto& audio = engine::audio();
    // The picture names run crosswise to the toggles: the music toggle wears the "sound" pictures
    // and the sound toggle the "music" ones.
    EXPECT_EQ(pause->musicToggle()->picture(), "ZQ_PS_sound_on.png");
    EXPECT_EQ(pause->soundToggle()->picture(), "ZQ_PS_music_on.png");
    const engine::Size toggleSize = pause->musicToggle()->contentSize();
    // Throws away what was played so far, so that each press below finds exactly its own tap in
    // the log.
    audio.takeEffectLog();

    // volume is the switched channel's level after the press; tapHeardAt is the effects level at
    // the moment the tap sound played.
    struct Press { bool music; const char* picture; float volume; float tapHeardAt; };
    // The order of the rows matters, since each press starts from the state the last one left.
    // Music comes back at 0.2, effects at 1.0. Switching effects off is heard at 1.0, and
    // switching them on again plays at 0.0.
    const Press presses[] = {
        {true, "ZQ_PS_sound_off.png", 0.0f, 1.0f},
        {true, "ZQ_PS_sound_on.png", 0.2f, 1.0f},
        {false, "ZQ_PS_music_off.png", 0.0f, 1.0f},  // heard: it plays before the switch
        {false, "ZQ_PS_music_on.png", 1.0f, 0.0f},   // silent: it plays before the switch
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.picture);
        engine::MenuItem* toggle = p.music ? pause->musicToggle() : pause->soundToggle();
        h.tapNode(toggle);
        EXPECT_EQ(toggle->normalImage()->picture(), p.picture);
        EXPECT_EQ(toggle->normalImage()->spriteFrame().rect.size, toggleSize);
        EXPECT_FLOAT_EQ(p.music ? audio.backgroundMusicVolume() : audio.effectsVolume(), p.volume);
        const auto plays = audio.takeEffectLog();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].name, "tap button.mp3");
        EXPECT_FLOAT_EQ(plays[0].effectsVolume, p.tapHeardAt);
    }
    EXPECT_EQ(session().musicOn, 1);
    EXPECT_EQ(session().effectsOn, 1);
}

TEST_F(Popups, SwitchesLeftOffHereShowOffOnThePauseAndMainScreens) {
    runGame(2);
    auto* pause = pushLive<PausePopup>();
    h.tapNode(pause->musicToggle());
    h.tapNode(pause->soundToggle());
    EXPECT_EQ((std::vector<int>{session().musicOn, session().effectsOn}), (std::vector<int>{0, 0}));
    EXPECT_FLOAT_EQ(engine::audio().effectsVolume(), 0.0f);  // exactly 0, not the main screen's 0.00001
    engine::director().popScene();
    h.step(1);
    // A newly built popup has to take its pictures from the session, as the first one and its
    // toggles are gone.
    auto* again = push<PausePopup>();
    EXPECT_EQ(again->musicToggle()->picture(), "ZQ_PS_sound_off.png");
    EXPECT_EQ(again->soundToggle()->picture(), "ZQ_PS_music_off.png");
    engine::director().replaceScene(MainScreen::createScene());
    h.step(1);
    auto* main = h.screen<MainScreen>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->musicButton()->picture(), "ZQ_MS_Music_off.png");
    EXPECT_EQ(main->soundButton()->picture(), "ZQ_MS_sound_off.png");
}

TEST_F(Popups, BackKeyOnlySwitchesThePopupsOwnKeyHandlingOff) {
    runGame(1);
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "instructions");
        ScreenLayer* popup = pause ? static_cast<ScreenLayer*>(pushLive<PausePopup>())
                                   : static_cast<ScreenLayer*>(pushLive<InstructionPopup>());
        const size_t stack = engine::director().sceneStack().size();
        EXPECT_TRUE(popup->isBackKeyEnabled());
        h.back();
        h.step(1);
        EXPECT_FALSE(popup->isBackKeyEnabled());
        EXPECT_TRUE(engine::director().events().isEnabled());
        EXPECT_EQ(engine::director().sceneStack().size(), stack);
        EXPECT_EQ(h.runningScene()->children().front().get(), popup);
        h.back();
        // Longer than the two-second back key lock, so a popup that armed its key handling again
        // after a delay would be caught.
        h.advance(3.0);
        EXPECT_FALSE(popup->isBackKeyEnabled());
        EXPECT_EQ(engine::director().sceneStack().size(), stack);
        EXPECT_EQ(game->backKeys, 0);
        engine::director().popScene();
        h.step(1);
    }
}

TEST_F(Popups, PauseThenMenuAgainAndAgainNeverGrowsTheStack) {
    runGame(5);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::shared_ptr<engine::Scene> scene;
        game = StubGame::runNew(&scene);
        gameScene = scene;
        // This strong pointer would otherwise live to the end of the round and keep the scene
        // alive, and the expired() check would fail.
        scene.reset();
        h.step(1);
        h.advance(1.5);
        auto* pause = pushLive<PausePopup>();
        h.tapNode(pause->menuButton());
        h.advance(0.6);
        EXPECT_EQ(h.runningScreen(), "SelectionScreen");
        EXPECT_EQ(engine::director().sceneStack().size(), 1u);
        EXPECT_TRUE(gameScene.expired());
    }
}
