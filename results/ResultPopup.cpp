#include "results/ResultPopup.h"

#include "common/GameConstants.h"
#include "common/Layout.h"
#include "common/PopupLayout.h"
#include "common/SaveKeys.h"
#include "common/Speech.h"
#include "common/Session.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "results/ResultTitles.h"

#include <cstdio>

using namespace engine;

namespace {

std::string formatInt(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

const char* labelName(ResultValue value) {
    switch (value) {
        case ResultValue::Score: return "Score";
        case ResultValue::Best: return "Best";
        case ResultValue::Jars: return "Jars";
        case ResultValue::Time: return "Time";
        case ResultValue::Caption: return "Caption";
    }
    return "";
}

}  // namespace

void ResultPopup::onBackKey() { setBackKeyEnabled(false); }

int ResultPopup::recordResult(int score) {
    const int level = session().currentGame;
    const std::string bestKey = savekeys::levelBestScore(level);
    const int stored = settings().getInt(bestKey);
    int best = stored;
    if (stored < score) {
        // The array has one slot per game number; a number outside it would write past the end.
        if (level >= 0 && level < kBestScoreSlots) {
            // Raised, not set: a better score another copy saved meanwhile stays.
            best = settings().raiseInt(bestKey, score);
            session().bestScores[level] = best;
        } else {
            logTagged("ResultPopup", "no best-score slot for game %d; best not recorded", level);
        }
    }
    // Added to the stored total, so a second copy of the game on the same folder loses nothing.
    session().totalHoney = settings().addInt(savekeys::kTotalHoneyBees, score);
    return best;
}

bool ResultPopup::buildResult(const ResultTable& table) {
    addDimLayer();
    addPicture(table.picture(), table.picturePosition);
    const int score = table.score();
    const int best = recordResult(score);
    addLabels(table, score, best);
    addButtons(table.buttons);
    if (table.sound) {
        if (const char* sound = table.sound()) audio().playEffect(sound, false, 1.0f, 0.0f, 1.0f);
    }
    applyCompactLayout();
    finishPopup();
    return true;
}

void ResultPopup::addDimLayer() { addDimOverlay(*this); }

Node* ResultPopup::addPicture(const std::string& picture, Vec2 designPosition) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(designPoint(designPosition.x, designPosition.y));
    sprite->setScale(designScaleX(), designScaleY());
    Node* raw = sprite.get();
    addChild(sprite);
    // A picture with a title ribbon says its title too.
    if (const char* title = resultTitleOf(picture)) sayOnScreen(*this, title);
    return raw;
}

void ResultPopup::addLabels(const ResultTable& table, int score, int best) {
    for (const ResultLabel& row : table.labels) {
        std::string text;
        switch (row.value) {
            case ResultValue::Score: text = formatInt(score); break;
            case ResultValue::Best: text = formatInt(best); break;
            case ResultValue::Jars: text = formatInt(session().jarsFilled); break;
            case ResultValue::Time: text = session().repairTime; break;
            case ResultValue::Caption: text = row.caption ? row.caption : ""; break;
        }
        auto label = Label::createWithTTF(text, kGameFont, row.size);
        label->setAlignment(TextAlign::Left);
        label->setTextColor(table.colour);
        label->setPosition(designPoint(row.position.x, row.position.y));
        label->setName(labelName(row.value));
        if (row.value == ResultValue::Caption) label->setVisible(false);
        addChild(label);
    }
}

void ResultPopup::addButtons(const std::vector<ResultButton>& buttons) {
    auto menu = Menu::create();
    menu->setPosition(0.0f, 0.0f);
    for (const ResultButton& row : buttons) {
        const ResultMove move = row.move;
        auto item = popupButton(row.picture, row.position.x, row.position.y,
                                [this, move](MenuItem* sender) { press(sender, move); });
        item->setName(move.operation);
        if (row.popInDelay >= 0.0f) {
            item->setScale(0.0f * designScaleX(), 0.0f * designScaleY());
            popIn(item.get(), row.popInDelay);
        }
        menu->addItem(item);
    }
    addChild(menu);
}

void ResultPopup::popIn(Node* button, float delay) {
    const float sx = designScaleX();
    const float sy = designScaleY();
    button->runAction(sequence({delayTime(delay), scaleTo(0.2f, 0.9f * sx, 1.1f * sy), scaleTo(0.2f, 1.1f * sx, 0.9f * sy),
                                scaleTo(0.2f, sx, sy)}));
}

void ResultPopup::applyCompactLayout() {
    if (!session().compactLayout) return;
    narrowToCompact(*this);
}

void ResultPopup::finishPopup() {
    finishBuild();
    // The compact layout leaves the window's left 241 units (and a strip on the right) outside
    // the dim item, and the game under the popup must hear no touch at all. The popup's own
    // listener hears before the game layer (the popup is drawn on top of it), claims every touch
    // and so swallows it; the buttons and the dim item still hear first, being drawn above it.
    for (const auto& listener : touchListeners()) listener->setSwallowTouches(true);
}

void ResultPopup::press(MenuItem* sender, const ResultMove& move) {
    if (move.changeFirst && move.stateChange) move.stateChange();
    disableTouch();
    playTapSound();
    if (sender) popupPress(sender);
    if (!move.changeFirst && move.stateChange) move.stateChange();
    // The scene goes at once under the fade; the press animation plays out during it.
    replaceSceneWithFade(move.target());
}
