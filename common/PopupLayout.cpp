/*
 * Creates and places the pieces popups are built from, sized by the layout factors. The background
 * and overlay are added to the layer and returned as raw pointers that rely on the layer keeping
 * them, while popupButton leaves adding the item to its caller. The compact functions adjust nodes
 * that already have their normal position and scale.
 */
#include "common/PopupLayout.h"

#include "common/GameCatalog.h"
#include "common/GameConstants.h"
#include "common/Layout.h"
#include "common/Session.h"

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
    layer.addChild(menu);
    return dim.get();
}

std::shared_ptr<MenuItem> popupButton(const std::string& picture, float x, float y, MenuItem::Callback callback) {
    auto item = MenuItem::create(picture, picture, std::move(callback));
    item->setPosition(designPoint(x, y));
    item->setScale(designScaleX(), designScaleY());
    return item;
}

void narrowToCompact(Node& layer) {
    // Both steps build on the current values, so a second call would shift and narrow again. With
    // a factor of 1, a layer at x 0 and scale 1 ends at x 113 and scale 0.75.
    layer.setPositionX(layer.position().x + kCompactShift * designScaleY());
    layer.setScaleX(layer.scaleX() * kCompactNarrowing);
}

void applyCompactLayout(Node& layer, Node& background) {
    narrowToCompact(layer);
    // For a background inside the layer the two factors multiply: 0.75 x 1.4 = 1.05 of its earlier
    // width, slightly more than before.
    background.setScaleX(background.scaleX() * 1.4f);
}
