#include "app/PopupLayout.h"

#include "app/GameConstants.h"
#include "app/Globals.h"
#include "app/Layout.h"

using namespace engine;

Sprite* addPausedGameBackground(Node& layer) {
    auto background = Sprite::create("ZQ_BF_Bg.png");
    background->setPosition(winCenter());
    background->setScale(designScaleX(), designScaleY());
    layer.addChild(background);
    switch (isSelectedLevel) {
        case 2:
            background->setPicture("ZQ_NH_BG_1.png");
            break;
        case 6: {
            background->setPicture("QV_BB_BG.png");
            auto front = Sprite::create("QV_BB_Front_BG.png");
            front->setPosition(winCenter());
            front->setScale(designScaleX(), designScaleY());
            layer.addChild(front);
            break;
        }
        case 7:
            background->setPicture("ZQ_SC_BG.png");
            break;
        default:
            break;
    }
    return background.get();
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
    layer.setPositionX(layer.position().x + kCompactShift * designScaleY());
    layer.setScaleX(layer.scaleX() * kCompactNarrowing);
}

void applyCompactLayout(Node& layer, Node& background) {
    narrowToCompact(layer);
    background.setScaleX(background.scaleX() * 1.4f);
}
