// Test bed for the result popups: a stand-in game (a plain screen layer that counts the touches
// and back keys reaching it) running in its own scene, with a popup added on top at z-order 100,
// as a finished game does. The real games are not needed: the globals are set by hand.
#pragma once

#include "app/GameCatalog.h"
#include "app/Globals.h"
#include "app/ScreenLayer.h"
#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "results/LC_DefenceHome.h"
#include "results/LC_Defence_New.h"
#include "results/LC_FlyHunt.h"
#include "results/LC_Neture_BeeFarming.h"
#include "results/LC_RepairView.h"
#include "results/Level_Up_SnakeCollect.h"
#include "support/GameFixture.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

/// The game under the popup: counts what reaches it.
class StandInGame : public ScreenLayer {
public:
    bool init() {
        finishBuild();
        return true;
    }
    const char* className() const override { return "StandInGame"; }
    bool onTouchBegan(const engine::Touch& touch) override {
        ++touches;
        return ScreenLayer::onTouchBegan(touch);
    }
    void onBackKey() override { ++backKeys; }

    int touches = 0;
    int backKeys = 0;
};

/// The six popups of the family.
enum class Popup { BeeFarming, RepairView, DefenceNew, FlyHunt, DefenceHome, LevelUp };

inline const char* popupName(Popup p) {
    switch (p) {
        case Popup::BeeFarming: return "LC_Neture_BeeFarming";
        case Popup::RepairView: return "LC_RepairView";
        case Popup::DefenceNew: return "LC_Defence_New";
        case Popup::FlyHunt: return "LC_FlyHunt";
        case Popup::DefenceHome: return "LC_DefenceHome";
        case Popup::LevelUp: return "Level_Up_SnakeCollect";
    }
    return "";
}

/// The game number that opens each popup (LC_DefenceHome: buzzy bee; LC_Neture_BeeFarming: bee farming).
inline int levelOf(Popup p) {
    switch (p) {
        case Popup::BeeFarming: return 1;
        case Popup::RepairView: return 3;
        case Popup::DefenceNew: return 4;
        case Popup::FlyHunt: return 5;
        case Popup::DefenceHome: return 6;
        case Popup::LevelUp: return 7;
    }
    return 1;
}

/// Sets the global the game hands its popup as its result (fly hunt: jars, worth 5 each).
inline void setRunValue(Popup p, int value) {
    switch (p) {
        case Popup::BeeFarming: Neture_BeeFarmHoneyCNT = value; break;
        case Popup::FlyHunt: JarFillCNT = value; break;
        default: isDefenceHoneyLife = value; break;
    }
}

/// All six, for the cases every popup shares.
inline constexpr Popup kAllPopups[] = {Popup::BeeFarming, Popup::RepairView, Popup::DefenceNew,
                                       Popup::FlyHunt,    Popup::DefenceHome, Popup::LevelUp};

class ResultFixture : public testing::Test {
protected:
    void SetUp() override {
        // What start-up leaves behind.
        resetGlobals();
        isIphon5 = true;
        Scale_XY = 0.75f;
        auto gameLayer = ScreenLayer::createLayer<StandInGame>();
        game = gameLayer.get();
        auto scene = engine::Scene::create();
        scene->addChild(gameLayer);
        gameScene = scene.get();
        engine::director().runWithScene(scene);
        h.advance(2.5);  // the game's touches and back key are live by now
    }

    /// Builds the popup from the globals and adds it to the game at z-order 100.
    ResultPopup* open(Popup p) {
        std::shared_ptr<ResultPopup> layer;
        switch (p) {
            case Popup::BeeFarming: layer = LC_Neture_BeeFarming::create(); break;
            case Popup::RepairView: layer = LC_RepairView::create(); break;
            case Popup::DefenceNew: layer = LC_Defence_New::create(); break;
            case Popup::FlyHunt: layer = LC_FlyHunt::create(); break;
            case Popup::DefenceHome: layer = LC_DefenceHome::create(); break;
            case Popup::LevelUp: layer = Level_Up_SnakeCollect::create(); break;
        }
        EXPECT_TRUE(layer);
        ResultPopup* raw = layer.get();
        game->addChild(layer, 100);
        return raw;
    }

    /// A tap at the middle of a node as it is drawn.
    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        h.tap(box.midX(), box.midY());
    }

    /// Class of the screen layer in the running scene ("Level_Screen", "StandInGame", …).
    std::string runningScreen() {
        engine::Scene* scene = h.runningScene();
        if (!scene || scene->children().empty()) return "";
        return scene->children().front()->className();
    }

    /// What a new scene of game n shows: that game's layer, or the selection screen while it is not built.
    static std::string screenOfGame(int n) {
        auto scene = createGameScene(n);
        if (!scene || scene->children().empty()) return "Level_Screen";
        return scene->children().front()->className();
    }

    /// Times the tap sound has played so far.
    static int tapSounds() {
        int n = 0;
        for (const auto& play : engine::audio().effectHistory()) n += play.name == "tap button.mp3";
        return n;
    }

    Harness h;
    StandInGame* game = nullptr;
    engine::Scene* gameScene = nullptr;
};
