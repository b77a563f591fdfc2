// What the result popups write down: the best score (only when strictly higher), the lifetime
// honey total (on every result popup, game-over ones too), the labels that show them, the sound
// at build; and that the level-up popup keeps no books at all.
#include "ResultFixture.h"

#include "common/SaveKeys.h"
#include "engine/SettingsStore.h"
#include "games/maze_collect/MazeCollectSession.h"
#include "common/Session.h"

#include <limits>
#include <optional>

namespace {

class ResultPopupBooks : public ResultFixture {};

/// The stored int of a key, or nothing when the key was never written.
std::optional<int> storedInt(const engine::SettingsStore& store, const std::string& key) {
    for (const auto& entry : store.entries())
        if (entry.key == key) return entry.value;
    return std::nullopt;
}

std::string labelText(engine::Node* popup, const char* name) {
    engine::Node* label = popup->getChildByName(name);
    if (!label || !label->text()) return "<no label " + std::string(name) + ">";
    return *label->text();
}

struct BookCase {
    const char* what;
    Popup popup;
    int level;
    bool done;     ///< wellDone (HoneyLifeResult's picture)
    int stored;    ///< best in the store before the run; 0 = never written
    int runValue;  ///< what the game hands over (fly hunt: jars)
    int score;     ///< the popup's score s
    bool newBest;
};

const BookCase kBookCases[] = {
    {"equal score writes nothing", Popup::BeeFarming, 1, false, 12, 12, 12, false},
    {"zero over no best writes no best", Popup::BeeFarming, 2, false, 0, 0, 0, false},
    {"positive over no best becomes best", Popup::RepairView, 3, true, 0, 9, 9, true},
    {"lower score keeps the best", Popup::DefenceNew, 4, false, 30, 5, 5, false},
    {"fly hunt counts 5 per jar, one above", Popup::FlyHunt, 5, false, 14, 3, 15, true},
    {"fly hunt equal in points", Popup::FlyHunt, 5, false, 15, 3, 15, false},
    {"buzzy bee new best", Popup::DefenceHome, 6, true, 7, 8, 8, true},
    {"maze lost, game over still adds to the total", Popup::DefenceHome, 7, false, 20, 4, 4, false},
};

void PrintTo(const BookCase& c, std::ostream* os) { *os << popupName(c.popup) << ": " << c.what; }

class ResultBooks : public ResultFixture, public testing::WithParamInterface<BookCase> {};

TEST_P(ResultBooks, BestOnlyWhenStrictlyHigherAndTotalAlwaysGrows) {
    const BookCase& c = GetParam();
    const std::string bestKey = savekeys::levelBestScore(c.level);
    auto& store = engine::settings();
    if (c.stored != 0) {
        store.setInt(bestKey, c.stored);
        session().bestScores[c.level] = c.stored;  // start-up loads the array from the keys
    }
    store.setInt(savekeys::kTotalHoneyBees, 100);
    store.flush();
    session().totalHoney = 100;
    session().currentGame = c.level;
    session().wellDone = c.done;
    setRunValue(c.popup, c.runValue);

    ResultPopup* popup = open(c.popup);

    const int shownBest = c.newBest ? c.score : c.stored;
    EXPECT_EQ(labelText(popup, "Best"), std::to_string(shownBest));
    EXPECT_EQ(labelText(popup, "Score"), std::to_string(c.score));
    EXPECT_EQ(session().bestScores[c.level], shownBest);
    EXPECT_EQ(session().totalHoney, 100 + c.score);

    // A second store on the same file sees only what was flushed.
    engine::SettingsStore disk(store.path());
    const std::optional<int> expectedBest = c.stored != 0 || c.newBest ? std::optional<int>(shownBest) : std::nullopt;
    EXPECT_EQ(storedInt(disk, bestKey), expectedBest);
    EXPECT_EQ(storedInt(disk, savekeys::kTotalHoneyBees), std::optional<int>(100 + c.score));
    // No other game's best is touched.
    for (int other = 0; other < kBestScoreSlots; ++other) {
        if (other == c.level) continue;
        EXPECT_FALSE(storedInt(disk, savekeys::levelBestScore(other))) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Popups, ResultBooks, testing::ValuesIn(kBookCases),
                         [](const auto& p) { return std::string(popupName(p.param.popup)) + "_" + std::to_string(p.index); });

TEST_F(ResultPopupBooks, FigureLabelsAndHiddenCaptions) {
    session().currentGame = 3;
    session().honeyLife = 42;
    session().repairTime = "00:01:07";
    ResultPopup* repair = open(Popup::RepairView);
    EXPECT_EQ(labelText(repair, "Time"), "00:01:07");

    session().currentGame = 5;
    session().jarsFilled = 4;
    ResultPopup* fly = open(Popup::FlyHunt);
    EXPECT_EQ(labelText(fly, "Jars"), "4");
    EXPECT_EQ(labelText(fly, "Score"), "20");

    session().currentGame = 1;
    ResultPopup* bee = open(Popup::BeeFarming);
    std::vector<std::string> captions;
    for (const auto& child : bee->children())
        if (child->name() == "Caption") {
            captions.push_back(*child->text());
            EXPECT_FALSE(child->isVisible());
        }
    EXPECT_EQ(captions, (std::vector<std::string>{"Best:", "Score:"}));
}

struct SoundCase {
    Popup popup;
    int level;
    const char* sound;  ///< nullptr = silent
};

TEST_F(ResultPopupBooks, SoundAtBuild) {
    const SoundCase cases[] = {
        {Popup::BeeFarming, 1, nullptr},
        {Popup::BeeFarming, 2, nullptr},
        {Popup::FlyHunt, 5, nullptr},
        {Popup::RepairView, 3, "snd_LevelComplate.mp3"},
        {Popup::DefenceNew, 4, "snd_LevelComplate.mp3"},
        {Popup::DefenceHome, 6, "snd_LevelComplate.mp3"},
        {Popup::DefenceHome, 7, "newStar1.mp3"},
        {Popup::LevelUp, 7, nullptr},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(std::string(popupName(c.popup)) + " in game " + std::to_string(c.level));
        session().currentGame = c.level;
        engine::audio().takeEffectLog();
        open(c.popup);
        const auto plays = engine::audio().takeEffectLog();
        if (!c.sound) {
            EXPECT_TRUE(plays.empty());
            continue;
        }
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].name, c.sound);
        EXPECT_FALSE(plays[0].loop);
        EXPECT_EQ(plays[0].pitch, 1.0f);
        EXPECT_EQ(plays[0].pan, 0.0f);
        EXPECT_EQ(plays[0].gain, 1.0f);
    }
}

TEST_F(ResultPopupBooks, DefenceHomePictureFollowsTheResult) {
    session().currentGame = 6;
    session().wellDone = true;
    open(Popup::DefenceHome);
    EXPECT_NE(h.findByPicture("LC_DH_well_done.png"), nullptr);
    EXPECT_EQ(h.findByPicture("LC_DH_game_over.png"), nullptr);
    session().currentGame = 7;
    session().wellDone = false;
    open(Popup::DefenceHome);
    EXPECT_NE(h.findByPicture("LC_DH_game_over.png"), nullptr);
}

TEST_F(ResultPopupBooks, LevelUpKeepsNoBooks) {
    auto& store = engine::settings();
    store.setInt(savekeys::levelBestScore(7), 5);
    store.flush();
    session().bestScores[7] = 5;
    session().totalHoney = 50;
    session().currentGame = 7;
    session().honeyLife = 99;  // left over from an earlier lost maze: must not count
    mazeCollectSession().nectar = 99;
    const auto before = store.entries();

    open(Popup::LevelUp);
    h.advance(1.0);

    const auto after = store.entries();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
    }
    EXPECT_EQ(session().totalHoney, 50);
    EXPECT_EQ(session().bestScores[7], 5);
}

TEST_F(ResultPopupBooks, AHoneyTotalNearTheLargestIntStopsThereAndTheStoredTotalIsAddedTo) {
    auto& store = engine::settings();
    constexpr int kMax = std::numeric_limits<int>::max();
    store.setInt(savekeys::kTotalHoneyBees, kMax - 3);
    store.flush();
    session().totalHoney = kMax - 3;
    session().currentGame = 6;
    session().wellDone = true;
    setRunValue(Popup::DefenceHome, 10);
    open(Popup::DefenceHome);
    EXPECT_EQ(session().totalHoney, kMax);
    EXPECT_EQ(engine::SettingsStore(store.path(), engine::SettingsStore::Lock::None).getInt(savekeys::kTotalHoneyBees), kMax);

    // The next popup adds its score to what is stored, even when another writer (one without the
    // folder lock) changed the total meanwhile; the global takes the stored result.
    {
        engine::SettingsStore other(store.path(), engine::SettingsStore::Lock::None);
        other.setInt(savekeys::kTotalHoneyBees, 100);
        other.flush();
    }
    setRunValue(Popup::DefenceHome, 10);
    open(Popup::DefenceHome);
    EXPECT_EQ(session().totalHoney, 110);
}

}  // namespace
