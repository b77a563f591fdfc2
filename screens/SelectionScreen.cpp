#include "screens/SelectionScreen.h"

#include "common/GameCatalog.h"
#include "common/GameConstants.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "common/UpcomingPictures.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {
// Under the true-shape fit the row runs from one edge of the screen to the other, so that a
// button scrolls out of sight at the screen's edge; its buttons keep their places on the design area.
float rowLeftMargin() { return keepsShape() ? std::max(0.0f, -shownArea().minX()) : 0.0f; }
float rowExtraWidth() { return keepsShape() ? std::max(0.0f, shownArea().size.width - winSize().width) : 0.0f; }
}  // namespace

std::shared_ptr<SelectionScreen> SelectionScreen::create() { return createLayer<SelectionScreen>(); }

std::shared_ptr<Scene> SelectionScreen::createScene() { return sceneOf(create()); }

float SelectionScreen::buttonScaleX() { return designScaleX() * session().spriteScaleX; }

bool SelectionScreen::init() {
    expectPictures("Loading ZQ_LS_ ZQ_MS_");  // its own (after a game), the next screen's and the main screen's (home, back key)
    // Every visit here starts each game afresh (the maze at its first play area).
    startEveryGameOver();

    auto panel = Sprite::create("ZQ_CM_HoneyPanal.png");
    panel->setPosition(designPoint(956, 736));
    panel->setScale(buttonScaleX(), designScaleY());
    addChild(panel, 10);
    honeyPanel_ = panel.get();

    auto total = Label::createWithTTF(std::to_string(session().totalHoney), kGameFont, 25);
    total->setTextColor(kHoneyColour);
    total->setPosition(76, 23);
    panel->addChild(total);
    honeyTotal_ = total.get();

    auto background = Sprite::create("ZQ_LS_BG.png");
    background->setPosition(designPoint(512, 768));
    background->setScale(designScaleX(), designScaleY());
    addChild(background, 0);
    background_ = background.get();

    auto scroll = ScrollView::create();
    scroll->setDirection(ScrollView::Direction::Horizontal);
    scroll->setContentSize(Size{1024 + rowExtraWidth(), 600});
    scroll->setPosition(designPoint(-rowLeftMargin(), 150));
    scroll->setScale(designScale());
    scroll->setBounceEnabled(true);
    scroll->setTouchEnabled(true);
    scroll->setScrollBarEnabled(true);
    scroll->setScrollBarOpacity(0);
    addChild(scroll, 0);
    scrollView_ = scroll.get();

    auto handler = [this](Button* sender, ButtonEvent event) { onButtonClick(sender, event); };

    auto home = Button::create("ZQ_MS_Back.png", "ZQ_MS_Back.png");
    home->setTag(kHomeTag);
    home->addTouchEventListener(handler);
    home->setPosition(designPoint(41, 731));
    home->setScale(buttonScaleX(), designScaleY());
    addChild(home, 10);
    const std::vector<GameEntry>& games = gameCatalog();
    buttons_.assign(games.size() + 1, nullptr);
    bestScores_.assign(games.size() + 1, nullptr);
    buttons_[0] = home.get();

    // The games come in the catalog by number, 1, 2, ...: button n is game n's.
    for (const GameEntry& entry : games) {
        const int n = entry.number;
        if (n < 1 || n > static_cast<int>(games.size())) {
            log("SelectionScreen: game %d is out of the row's numbering; no button", n);
            continue;
        }
        auto game = Button::create(entry.selectionButton, entry.selectionButton);
        game->setScale(buttonScaleX(), designScaleY());
        game->setTag(n);
        game->addTouchEventListener(handler);
        scroll->addScrolledChild(game);
        const int record = n < kBestScoreSlots ? session().bestScores[n] : 0;
        auto best = Label::createWithTTF(std::to_string(record), kGameFont, 25);
        best->setPosition(290, 25);
        game->addChild(best);
        buttons_[n] = game.get();
        bestScores_[n] = best.get();
        ++buttonCount_;
    }
    buttonCount_ += 2;

    layOutRow();
    finishBuild();
    return true;
}

void SelectionScreen::layOutRow() {
    const int c = buttonCount_;
    const int games = static_cast<int>(buttons_.size()) - 1;
    if (games < 1 || buttons_[1] == nullptr) return;
    const Size first = buttons_[1]->contentSize();
    const float w1 = first.width;
    const float h1 = first.height;
    const float margin = rowLeftMargin();
    scrollView_->setInnerContainerSize(Size{c * w1 + rowExtraWidth(), c * 60 + c * h1});

    // The whole-unit steps are part of the layout: every coordinate is cut to an integer as it
    // is made, the gap between buttons is 40 on the compact layout and 100 otherwise.
    const float gap = session().compactLayout ? 40.0f : 100.0f;
    const int y = static_cast<int>(c * 60 - 300 + c * h1);
    int x = static_cast<int>(120 + w1 / 2);
    rowPositions_.assign(static_cast<size_t>(games), Vec2{});
    for (int k = 1; k <= games; ++k) {
        rowPositions_[static_cast<size_t>(k - 1)] = Vec2{(x + margin) * designScaleX(), y * designScaleY()};
        if (buttons_[k] != nullptr) x = static_cast<int>(x + buttons_[k]->contentSize().width + gap);
    }
    // Each game takes the place in the row its catalog row gives it.
    for (const GameEntry& entry : gameCatalog()) {
        Button* b = button(entry.number);
        if (b != nullptr && entry.number >= 1 && entry.selectionSlot >= 0 && entry.selectionSlot < games)
            b->setPosition(rowPositions_[static_cast<size_t>(entry.selectionSlot)]);
    }
}

void SelectionScreen::onButtonClick(Button* sender, ButtonEvent event) {
    if (event != ButtonEvent::Ended || sender == nullptr) return;
    logDebug("engine", "Button clicked ENDED");
    const int n = sender->tag() % 100;
    if (n == kHomeTag) {
        disableTouch();
        playTapSound();
        pressFeedback(buttons_[0], 0.2f, buttonScaleX(), designScaleY(), [this] { openMainScreen(); });
        return;
    }
    if (findGame(n) == nullptr || button(n) == nullptr) {
        log("SelectionScreen: no game for button tag %d", sender->tag());
        return;
    }
    // Input stays on during this press: the loading screen takes over at once after it.
    session().currentGame = n;
    playTapSound();
    pressFeedback(buttons_[n], 0.1f, buttonScaleX(), designScaleY(), [this] { openLoadingScreen(); });
}

void SelectionScreen::openMainScreen() { replaceSceneWithFade(MainScreen::createScene()); }

void SelectionScreen::openLoadingScreen() { replaceScene(LoadingScreen::createScene()); }

void SelectionScreen::onBackKey() {
    disableTouch();
    openMainScreen();
}
