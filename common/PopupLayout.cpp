#include "common/PopupLayout.h"

#include "common/GameCatalog.h"
#include "common/GameConstants.h"
#include "common/Layout.h"
#include "common/Session.h"
#include "engine/Label.h"
#include "engine/TouchTarget.h"

#include <algorithm>

using namespace engine;

namespace {

Sprite* addCentred(Node& layer, const std::string& picture) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(winCenter());
    sprite->setScale(designScaleX(), designScaleY());
    layer.addChild(sprite);
    return sprite.get();
}

}  // namespace

Sprite* addPausedGameBackground(Node& layer) {
    // A number with no game shows the first game's background.
    const GameEntry* game = findGame(session().currentGame);
    if (game == nullptr && !gameCatalog().empty()) game = &gameCatalog().front();
    Sprite* background = addCentred(layer, game != nullptr ? game->pausedBackground : "");
    if (game != nullptr && game->pausedFront != nullptr) addCentred(layer, game->pausedFront);
    return background;
}

MenuItem* addDimOverlay(Node& layer) {
    auto dim = MenuItem::create("blackBg.png", "blackBg.png", nullptr);
    dim->setOpacity(180);
    dim->setScale(designScaleX(), designScaleY());
    dim->setPosition(0, 0);
    auto menu = Menu::create({dim});
    menu->setPosition(winCenter());
    if (keepsShape()) {
        // The whole screen, even after the popup's narrowing, whatever its shape (with a little
        // to spare, so that no rounding leaves a line of the game undimmed at an edge).
        const Rect shown = shownArea();
        const Size picture = dim->contentSize();
        constexpr float kSpare = 1.02f;
        // One scale for both axes, as every picture on this fit.
        if (picture.width > 0 && picture.height > 0) {
            dim->setScale(std::max({designScale(), kSpare * shown.size.width / (picture.width * kCompactNarrowing),
                                    kSpare * shown.size.height / picture.height}));
        }
        menu->setPosition(shown.midX(), shown.midY());
    }
    layer.addChild(menu);
    return dim.get();
}

std::shared_ptr<MenuItem> popupButton(const std::string& picture, float x, float y, MenuItem::Callback callback) {
    auto item = MenuItem::create(picture, picture, std::move(callback));
    item->setPosition(designPoint(x, y));
    item->setScale(designScaleX(), designScaleY());
    return item;
}

namespace {

// Text is not drawn 4/3 wide as the popups' pictures are: under the true-shape fit each label is
// widened back to its own shape, and wraps at the width it had on the narrowed layer.
void keepTextShape(Node& node) {
    for (const auto& child : node.children()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) {
            label->setScaleX(label->scaleX() / kCompactNarrowing);
            if (label->style().wrapWidth > 0) label->setWrapWidth(label->style().wrapWidth * kCompactNarrowing);
        }
        keepTextShape(*child);
    }
}

bool screenWide(const Node& node) { return node.contentSize().width >= winSize().width; }

// The popup's own pictures, labels and buttons, without the screen-wide pictures and the dimming.
Rect contentBox(const Node& layer) {
    Rect box;
    bool any = false;
    auto add = [&](const Node& n) {
        const Rect b = n.worldBoundingBox();
        if (!any) {
            box = b;
            any = true;
            return;
        }
        const float x0 = std::min(box.minX(), b.minX()), y0 = std::min(box.minY(), b.minY());
        box = {x0, y0, std::max(box.maxX(), b.maxX()) - x0, std::max(box.maxY(), b.maxY()) - y0};
    };
    for (const auto& child : layer.children()) {
        if (dynamic_cast<const Menu*>(child.get()) != nullptr) {
            for (const auto& item : child->children())
                if (!screenWide(*item)) add(*item);
        } else if (!screenWide(*child)) {
            add(*child);
        }
    }
    return box;
}

// On a small screen the popup is drawn bigger, as far as the screen holds it, so that its
// neighbouring buttons stand at least the least answering size apart; the screen-wide pictures
// and the dimming stay as they are.
void growForSmallScreens(Node& layer) {
    float pitch = 0;
    for (const auto& child : layer.children()) {
        if (dynamic_cast<const Menu*>(child.get()) == nullptr) continue;
        const auto& items = child->children();
        for (size_t i = 0; i < items.size(); ++i) {
            for (size_t j = i + 1; j < items.size(); ++j) {
                const Rect a = items[i]->worldBoundingBox(), b = items[j]->worldBoundingBox();
                const float d = Vec2{a.midX(), a.midY()}.distance(Vec2{b.midX(), b.midY()});
                if (pitch == 0 || d < pitch) pitch = d;
            }
        }
    }
    const Size least = minimumTouchArea();
    if (pitch <= 0 || pitch >= std::max(least.width, least.height)) return;
    const Rect content = contentBox(layer);
    const Rect shown = shownArea();
    float grow = std::max(least.width, least.height) / pitch;
    if (content.size.width > 0 && content.size.height > 0)
        grow = std::min({grow, shown.size.width / content.size.width, shown.size.height / content.size.height});
    if (grow <= 1) return;
    layer.setScale(layer.scaleX() * grow, layer.scaleY() * grow);
    for (const auto& child : layer.children()) {
        if (dynamic_cast<const Menu*>(child.get()) != nullptr) {
            for (const auto& item : child->children())
                if (screenWide(*item)) item->setScale(item->scaleX() / grow, item->scaleY() / grow);
        } else if (screenWide(*child)) {
            child->setScale(child->scaleX() / grow, child->scaleY() / grow);
        }
    }
}

}  // namespace

void narrowToCompact(Node& layer) {
    if (keepsShape()) {
        // The popup stays in the middle of the screen; its pictures are drawn 4/3 wide for this narrowing.
        layer.setScaleX(layer.scaleX() * kCompactNarrowing);
        keepTextShape(layer);
        growForSmallScreens(layer);
        return;
    }
    layer.setPositionX(layer.position().x + kCompactShift * designScaleY());
    layer.setScaleX(layer.scaleX() * kCompactNarrowing);
}

void applyCompactLayout(Node& layer, Node& background) {
    narrowToCompact(layer);
    if (!keepsShape()) {
        background.setScaleX(background.scaleX() * 1.4f);
        return;
    }
    // The pictures as wide as the screen (the paused game's background, and the picture drawn over
    // it) show exactly as the game shows them.
    for (const auto& child : layer.children()) {
        auto* picture = dynamic_cast<Sprite*>(child.get());
        if (picture != nullptr && picture->contentSize().width >= winSize().width)
            picture->setScaleX(picture->scaleX() / kCompactNarrowing);
    }
}
