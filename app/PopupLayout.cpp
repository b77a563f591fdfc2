#include "app/PopupLayout.h"

#include "app/GameCatalog.h"
#include "app/GameConstants.h"
#include "app/Globals.h"
#include "app/Layout.h"
#include "engine/Label.h"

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
    const GameEntry* game = findGame(isSelectedLevel);
    if (game == nullptr && !gameCatalog().empty()) game = &gameCatalog().front();
    // With an empty catalog the picture name is empty. The front picture is added second, which
    // puts it above the background.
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

}  // namespace

void narrowToCompact(Node& layer) {
    if (keepsShape()) {
        // The popup stays in the middle of the screen; its pictures are drawn 4/3 wide for this narrowing.
        layer.setScaleX(layer.scaleX() * kCompactNarrowing);
        keepTextShape(layer);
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
