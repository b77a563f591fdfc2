// Where the popups' buttons lead and what they change on the way: every target (with the
// selection screen standing in for a game that is not built yet), the press order, one press
// only, the next hive shape, the next maze area and the maze replay.
#include "games/hive_repair/HiveRepairSession.h"
#include "games/maze_collect/MazeCollectSession.h"
#include "ResultFixture.h"
#include "common/Session.h"

namespace {

class ResultPopupMoves : public ResultFixture {
protected:
    /// Opens the popup for game `level`, waits until all its input is live and presses the button of `operation`.
    ResultPopup* openAndPress(Popup p, int level, const char* operation) {
        session().currentGame = level;
        ResultPopup* popup = open(p);
        h.advance(2.1);
        tapOn(findMenuItem(popup, operation));
        return popup;
    }
};

struct TargetCase {
    Popup popup;
    int level;
    const char* operation;
    int game;  ///< the game the button starts; 0 = the selection screen
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << popupName(c.popup) << " in game " << c.level << ": " << c.operation << " -> " << c.game;
}

class ResultPopupTargets : public ResultPopupMoves, public testing::WithParamInterface<TargetCase> {};

const TargetCase kTargets[] = {
    {Popup::BeeFarming, 1, "menuPressed", 0},  {Popup::BeeFarming, 1, "replayPressed", 1},
    {Popup::BeeFarming, 2, "replayPressed", 2},  {Popup::BeeFarming, 3, "replayPressed", 0},
    {Popup::BeeFarming, 7, "replayPressed", 0},  {Popup::RepairView, 3, "menuPressed", 0},
    {Popup::RepairView, 3, "replayPressed", 3},  {Popup::RepairView, 3, "nextPressed", 3},
    {Popup::DefenceNew, 4, "menuPressed", 0},  {Popup::DefenceNew, 4, "replayPressed", 4},
    {Popup::FlyHunt, 5, "menuPressed", 0},     {Popup::FlyHunt, 5, "replayPressed", 5},
    {Popup::DefenceHome, 6, "menuPressed", 0}, {Popup::DefenceHome, 6, "replayPressed", 6},
    {Popup::DefenceHome, 7, "replayPressed", 7}, {Popup::DefenceHome, 4, "replayPressed", 0},
    {Popup::LevelUp, 7, "continuePressed", 7},
};

TEST_P(ResultPopupTargets, PressReplacesTheWholeSceneUnderAFadeAtOnce) {
    const TargetCase& c = GetParam();
    const std::weak_ptr<engine::Node> oldGame = game->shared_from_this();
    ResultPopup* popup = openAndPress(c.popup, c.level, c.operation);

    // The press: input off (the popup's key handling too), one tap sound, the press animation
    // started; the fade is asked for at once and begins at the end of this frame, while the
    // 0.2 s press animation still runs.
    EXPECT_FALSE(engine::director().events().isEnabled());
    EXPECT_FALSE(popup->isBackKeyEnabled());
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_GT(findMenuItem(popup, c.operation)->numberOfRunningActions(), 0);
    h.step(1);
    EXPECT_TRUE(engine::director().isFading());
    const std::string reached = runningScreen();

    h.advance(0.6);
    EXPECT_FALSE(engine::director().isFading());
    EXPECT_TRUE(oldGame.expired()) << "the game layer and its popup go with the old scene";

    // A game that is not built yet is replaced by the selection screen.
    EXPECT_EQ(reached, c.game == 0 ? std::string("SelectionScreen") : screenOfGame(c.game));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ResultPopupTargets, testing::ValuesIn(kTargets), [](const auto& p) {
    return std::string(popupName(p.param.popup)) + "_game" + std::to_string(p.param.level) + "_" +
           p.param.operation;
});

struct QuickPair {
    const char* first;
    const char* second;
    int shapeAfter;  ///< hiveShape starts at 2
};

void PrintTo(const QuickPair& p, std::ostream* os) { *os << p.first << " then " << p.second; }

class ResultPopupQuickPresses : public ResultPopupMoves, public testing::WithParamInterface<QuickPair> {};

TEST_P(ResultPopupQuickPresses, TwoQuickPressesRunOnlyTheFirst) {
    const QuickPair& pair = GetParam();
    hiveRepairSession().shape = 2;
    ResultPopup* popup = openAndPress(Popup::RepairView, 3, pair.first);
    tapOn(findMenuItem(popup, pair.second));  // the same instant
    h.step(1);
    tapOn(findMenuItem(popup, pair.second));  // and one frame later, under the fade
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_EQ(hiveRepairSession().shape, pair.shapeAfter);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ResultPopupQuickPresses,
                         testing::Values(QuickPair{"nextPressed", "replayPressed", 3}, QuickPair{"replayPressed", "nextPressed", 2},
                                         QuickPair{"menuPressed", "nextPressed", 2}),
                         [](const auto& p) { return std::string(p.param.first) + "_then_" + p.param.second; });

class ResultPopupNextShape : public ResultPopupMoves, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ResultPopupNextShape, NextShapeWrapsFromFourToZero) {
    hiveRepairSession().shape = GetParam().first;
    openAndPress(Popup::RepairView, 3, "nextPressed");
    EXPECT_EQ(hiveRepairSession().shape, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultPopupNextShape, testing::Values(std::pair{0, 1}, std::pair{3, 4}, std::pair{4, 0}));

TEST_F(ResultPopupMoves, ContinueAddsOneAreaAndFiveToTheTarget) {
    mazeCollectSession().playArea = 2;
    mazeCollectSession().target = 20;
    openAndPress(Popup::LevelUp, 7, "continuePressed");
    EXPECT_EQ(mazeCollectSession().target, 25);
    // Until maze collect is built the selection screen stands in, and its build starts the maze over.
    const bool mazeBuilt = createGameScene(7) != nullptr;
    EXPECT_EQ(mazeCollectSession().playArea, mazeBuilt ? 3 : 0);
}

TEST_F(ResultPopupMoves, MazeReplayStartsOverButKeepsTheRaisedTarget) {
    mazeCollectSession().playArea = 3;
    mazeCollectSession().nectar = 6;
    mazeCollectSession().bees = 2;
    mazeCollectSession().target = 25;
    session().wellDone = false;
    session().honeyLife = 6;
    openAndPress(Popup::DefenceHome, 7, "replayPressed");
    EXPECT_EQ(mazeCollectSession().playArea, 0);
    EXPECT_EQ(mazeCollectSession().nectar, 0);
    EXPECT_EQ(mazeCollectSession().bees, 0);
    EXPECT_EQ(mazeCollectSession().target, 25);
}

}  // namespace
