// The result popups say the title of their picture as they open (most players cannot read the
// ribbon), for as long as the line lasts or until a button leaves the popup; nothing with the
// sound switched off.
#include "ResultFixture.h"

#include "common/Speech.h"
#include "results/ResultTitles.h"

namespace {

// One expected outcome: the popup, opened with `done` in session().wellDone, must speak the file
// `line`, and `title` must lead to that same file through spokenLineFor.
struct Said {
    Popup popup;
    bool done;  ///< isdefenceDone: LC_DefenceHome's well-done or game-over picture
    const char* title;
    const char* line;
};
// Only HoneyLifeResult is listed with both results, since its title follows wellDone;
// HiveDefenceResult is expected to say "Well done!" even with done false.
const Said kSaid[] = {
    {Popup::BeeFarming, true, "Great job!", "voice_great_job.mp3"},
    {Popup::FlyHunt, true, "Great job!", "voice_great_job.mp3"},
    {Popup::RepairView, true, "Well done!", "voice_well_done.mp3"},
    {Popup::DefenceNew, false, "Well done!", "voice_well_done.mp3"},
    {Popup::DefenceHome, true, "Well done!", "voice_well_done.mp3"},
    {Popup::DefenceHome, false, "Try again!", "voice_try_again.mp3"},
    {Popup::LevelUp, true, "Level Up!", "voice_level_up.mp3"},
};

}  // namespace

class ResultSpeech : public ResultFixture {};

TEST_F(ResultSpeech, EachPopupSaysItsTitleForTheLengthOfTheLine) {
    for (const Said& s : kSaid) {
        SCOPED_TRACE(std::string(popupName(s.popup)) + (s.done ? "" : " (game over)"));
        session().currentGame = levelOf(s.popup);
        session().wellDone = s.done;
        ResultPopup* popup = open(s.popup);
        h.step();
        EXPECT_EQ(engine::audio().speech(), s.line);
        // While the line plays, the music is heard at its set volume times kMusicUnderSpeech.
        EXPECT_FLOAT_EQ(engine::audio().heardMusicVolume(), engine::audio().backgroundMusicVolume() * kMusicUnderSpeech);
        const auto line = spokenLineFor(s.title);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->file, s.line);
        // The extra 0.05 s carries the clock just past the end of the line, so the speech must
        // have stopped by itself, with the popup still open.
        h.advance(line->seconds + 0.05);
        EXPECT_EQ(engine::audio().speech(), "");
        popup->removeFromParent();
    }
}

TEST_F(ResultSpeech, LeavingThePopupEndsItsLineAndTheSoundSwitchSilencesIt) {
    session().currentGame = 6;
    session().wellDone = false;
    ResultPopup* popup = open(Popup::DefenceHome);
    h.step();
    ASSERT_EQ(engine::audio().speech(), "voice_try_again.mp3");
    popup->removeFromParent();
    // No frame runs after the removal, so the line has to end within removeFromParent itself.
    EXPECT_EQ(engine::audio().speech(), "");

    // The same popup spoke above, so silence now comes from the switch, which is set before the
    // popup is built.
    session().effectsOn = 0;
    open(Popup::DefenceHome);
    h.step();
    EXPECT_EQ(engine::audio().speech(), "");
}

TEST(ResultTitles, EveryTitleHasASpokenLineAndPicturesWithoutOneSayNothing) {
    Harness h;
    for (const char* picture : {"LC_NBF_popup.png", "LC_PopUp_BG.png", "LC_RV_well_done.png", "LC_DN_WellDone.png",
                                "LC_DH_well_done.png", "LC_DH_game_over.png", "LU_SC_level_up.png"}) {
        SCOPED_TRACE(picture);
        const char* title = resultTitleOf(picture);
        // A null title ends the test here, before it could reach spokenLineFor.
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(spokenLineFor(title).has_value());
    }
    EXPECT_EQ(resultTitleOf("LU_SC_rays.png"), nullptr);
}
