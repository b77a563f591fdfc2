// Test bed for the result popups: a stand-in game (a plain screen layer that counts the touches
// and back keys reaching it) running in its own scene, with a popup added on top at z-order 100,
// as a finished game does. The real games are not needed: the session is set by hand.
#pragma once

#include "common/GameCatalog.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "games/fly_hunt/FlyHuntResult.h"
#include "games/hive_defence/HiveDefenceResult.h"
#include "games/hive_repair/HiveRepairResult.h"
#include "results/HoneyLifeResult.h"
#include "results/HoneyScoreResult.h"
#include "games/maze_collect/MazeLevelUp.h"
#include "screens/ScreenLayer.h"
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
        case Popup::BeeFarming: return "HoneyScoreResult";
        case Popup::RepairView: return "HiveRepairResult";
        case Popup::DefenceNew: return "HiveDefenceResult";
        case Popup::FlyHunt: return "FlyHuntResult";
        case Popup::DefenceHome: return "HoneyLifeResult";
        case Popup::LevelUp: return "MazeLevelUp";
    }
    return "";
}

/// The game number that opens each popup (HoneyLifeResult: buzzy bee; HoneyScoreResult: bee farming).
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
        case Popup::BeeFarming: session().honeyScore = value; break;
        case Popup::FlyHunt: session().jarsFilled = value; break;
        default: session().honeyLife = value; break;
    }
}

/// All six, for the cases every popup shares.
inline constexpr Popup kAllPopups[] = {Popup::BeeFarming, Popup::RepairView, Popup::DefenceNew,
                                       Popup::FlyHunt,    Popup::DefenceHome, Popup::LevelUp};

class ResultFixture : public testing::Test {
protected:
    void SetUp() override {
        // What start-up leaves behind.
        resetSession();
        session().compactLayout = true;
        session().spriteScaleX = 0.75f;
        auto gameLayer = ScreenLayer::createLayer<StandInGame>();
        game = gameLayer.get();
        auto scene = engine::Scene::create();
        scene->addChild(gameLayer);
        gameScene = scene.get();
        engine::director().runWithScene(scene);
        h.advance(2.5);  // the game's touches and back key are live by now
    }

    /// Builds the popup from the session and adds it to the game at z-order 100.
    ResultPopup* open(Popup p) {
        std::shared_ptr<ResultPopup> layer;
        switch (p) {
            case Popup::BeeFarming: layer = HoneyScoreResult::create(); break;
            case Popup::RepairView: layer = HiveRepairResult::create(); break;
            case Popup::DefenceNew: layer = HiveDefenceResult::create(); break;
            case Popup::FlyHunt: layer = FlyHuntResult::create(); break;
            case Popup::DefenceHome: layer = HoneyLifeResult::create(); break;
            case Popup::LevelUp: layer = MazeLevelUp::create(); break;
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
        if (!scene || scene->children().empty()) return "SelectionScreen";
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
