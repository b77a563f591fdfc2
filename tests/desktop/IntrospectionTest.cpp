// The scripted mode's `state` and `tree` objects, on a small scene made for the purpose.
#include "DesktopFixture.h"
#include "engine/host/Introspection.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using desktop_test::DesktopEngine;
using Json = nlohmann::json;

namespace {

// className() is overridden because that string is what the state and tree objects report as
// "class", "layer" and in "popups"; the expectations below compare against these exact names.
class Test_Screen : public Layer {
public:
    const char* className() const override { return "Test_Screen"; }
};
class Other_Screen : public Layer {
public:
    const char* className() const override { return "Other_Screen"; }
};
class Result_Popup : public Layer {
public:
    const char* className() const override { return "Result_Popup"; }
};

// Each test starts from a running scene holding one Test_Screen with a child for each kind of node
// under test. Changing what SetUp adds shifts the counts, the drawing order and the popup list
// that the tests expect.
struct IntrospectionTest : ::testing::Test {
    DesktopEngine desk;
    // Declared after desk, so the engine exists before the scene is created, and this pointer is
    // dropped before the engine goes.
    std::shared_ptr<Scene> scene = Scene::create();

    void SetUp() override {
        desk.runEmptyScene();
        // Made with make_shared because the create() inherited from Layer knows nothing of this
        // class and would not make a Test_Screen.
        auto screen = std::make_shared<Test_Screen>();
        auto behind = Sprite::create("behind.png");
        behind->setName("behind");
        behind->setPosition(100, 100);
        screen->addChild(behind, -1);
        screen->addChild(Label::createWithTTF("Hi", "bahnschrift.ttf", 20));
        auto box = Node::create();
        box->setVisible(false);
        // The sprite's own visible flag is left alone; only the box above it is hidden, so a false
        // in the tree must come from the parent.
        box->addChild(Sprite::create("hidden.png"));
        screen->addChild(box);
        auto bar = ProgressBar::create(Sprite::create("bar.png"));
        bar->setPercentage(40);
        screen->addChild(bar);
        screen->addChild(ParticleSystem::create(ParticleConfig{}));
        screen->addChild(Layer::create());  // a plain container layer is no popup
        auto popup = std::make_shared<Result_Popup>();
        auto inPopup = Sprite::create("popup.png");
        inPopup->setTag(7);
        inPopup->setRotation(60);
        popup->addChild(inPopup);
        screen->addChild(popup, 100);
        scene->addChild(screen);
        desk.engine().director().replaceScene(scene);
        // Scene changes in these tests are followed by one step before the state is read, so the
        // director has taken up the new scene.
        desk.engine().director().step(1.0 / 60);
    }
    // Reading has a side effect: the effects and vibrations gathered so far are reported once and
    // then dropped, so keep the result when checking several fields. Text that is no JSON makes
    // parse throw, which fails the test.
    static Json state(const std::string& extras = "{}") { return Json::parse(engine::stateJson(engine::Engine::get(), extras)); }
    static Json nodes() { return Json::parse(engine::treeJson(engine::Engine::get()))["nodes"]; }
    // Returns the first match as a pointer into list, so the list must outlive it. The list is
    // const, so a missing "picture" key would not be added; each entry has to carry one, null
    // where there is no picture.
    static const Json* find(const Json& list, const char* picture) {
        for (const Json& n : list) {
            if (n["picture"] == picture) return &n;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(IntrospectionTest, ScenesNameTheirScreenAndItsPopups) {
    Json s = state();
    ASSERT_EQ(s["scenes"].size(), 1u);
    EXPECT_EQ(s["scenes"][0]["layer"], "Test_Screen");
    EXPECT_EQ(s["scenes"][0]["popups"], Json::array({"Result_Popup"}));
    auto over = Scene::create();
    over->addChild(std::make_shared<Other_Screen>());
    desk.engine().director().pushScene(over);
    desk.engine().director().step(1.0 / 60);
    s = state();
    ASSERT_EQ(s["scenes"].size(), 2u);
    EXPECT_EQ(s["scenes"][1]["layer"], "Other_Screen");  // bottom to top
    EXPECT_EQ(s["scenes"][1]["popups"], Json::array());
    EXPECT_EQ(engine::sceneLayerName(*desk.engine().director().runningScene()), "Other_Screen");
}

TEST_F(IntrospectionTest, DuringAFadeTheSceneFadedToIsOnTop) {
    auto next = Scene::create();
    next->addChild(std::make_shared<Other_Screen>());
    desk.engine().director().replaceSceneWithFade(next);
    desk.engine().director().step(1.0 / 60);
    Json s = state();
    EXPECT_TRUE(s["fading"]);
    EXPECT_EQ(s["scenes"].back()["layer"], "Other_Screen");
    // Forty steps of 1/60 s come to about 0.67 s, which has to outlast the default fade.
    for (int i = 0; i < 40; ++i) desk.engine().director().step(1.0 / 60);
    EXPECT_FALSE(state()["fading"]);
}

TEST_F(IntrospectionTest, StoreAudioVibrationsAndInputAreReported) {
    settings().setBool("PG_FirstTimeLaunch", true);
    settings().setInt("isTotalHoneyBees", 12);
    audio().playBackgroundMusic("ThrumbleBG.mp3", true);
    audio().setBackgroundMusicVolume(0.2f);
    // Small enough that rounding to a few fixed decimals would report 0 and lose the value.
    audio().setEffectsVolume(0.00001f);
    audio().playEffect("tap button.mp3");
    audio().playEffect("tap button.mp3");
    device().vibrate(0.1f);
    desk.engine().director().events().setEnabled(false);

    Json s = state();
    // Compared as a whole: a further key fails, and so does a bool stored as 1, since JSON true
    // and 1 are not equal.
    EXPECT_EQ(s["store"], Json({{"PG_FirstTimeLaunch", true}, {"isTotalHoneyBees", 12}}));
    EXPECT_EQ(s["audio"]["music"], "ThrumbleBG.mp3");
    EXPECT_EQ(s["audio"]["musicPlaying"], true);
    EXPECT_EQ(s["audio"]["musicVolume"], 0.2);  // exactly, not 0.2000000029
    EXPECT_EQ(s["audio"]["effectsVolume"], 0.00001);
    EXPECT_EQ(s["audio"]["effects"], Json::array({"tap button.mp3", "tap button.mp3"}));
    EXPECT_EQ(s["vibrations"], Json::array({0.1}));
    EXPECT_EQ(s["input"]["dispatcher"], false);
    EXPECT_EQ(s["fading"], false);
    // Effects and vibrations list only what started since the previous state.
    s = state();
    EXPECT_EQ(s["audio"]["effects"], Json::array());
    EXPECT_EQ(s["vibrations"], Json::array());
}

TEST_F(IntrospectionTest, TheGamesMembersJoinTheState) {
    Json s = state(R"({"session": {"currentGame": 3}, "host": {"exitpopup": 2, "share": 0}})");
    EXPECT_EQ(s["session"]["currentGame"], 3);
    EXPECT_EQ(s["host"]["exitpopup"], 2);
    s = state("not json at all");  // left out, the rest still answers
    EXPECT_FALSE(s.contains("session"));
    EXPECT_TRUE(s.contains("scenes"));
}

TEST_F(IntrospectionTest, TheTreeListsEveryNodeInDrawingOrderWithItsFields) {
    const Json list = nodes();
    // SetUp builds eleven nodes: scene, screen, behind, label, box, hidden, bar, particles, plain
    // layer, popup and its sprite. It is an ASSERT because the indexing below needs the entries to
    // exist.
    ASSERT_GE(list.size(), 11u);
    EXPECT_EQ(list[0]["class"], "Scene");
    EXPECT_EQ(list[1]["name"], "behind");  // negative z draws before its parent
    EXPECT_EQ(list[2]["class"], "Test_Screen");
    EXPECT_EQ(list[2]["layer"], "Test_Screen");

    const Json* behind = find(list, "behind.png");
    ASSERT_NE(behind, nullptr);
    EXPECT_EQ((*behind)["class"], "Sprite");
    EXPECT_EQ((*behind)["layer"], "Test_Screen");
    EXPECT_EQ((*behind)["z"], -1);
    // Left and bottom are 100 - 64 / 2 = 68, followed by width and height.
    EXPECT_EQ((*behind)["box"], Json::array({68.0, 68.0, 64.0, 64.0}));  // a 64 x 64 placeholder about (100, 100)
    EXPECT_EQ((*behind)["visible"], true);
    // Fields that do not apply to a node are present but null, not left out.
    EXPECT_EQ((*behind)["text"], nullptr);
    EXPECT_EQ((*behind)["percent"], nullptr);

    const Json* hidden = find(list, "hidden.png");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ((*hidden)["visible"], false);  // its parent is hidden

    const Json* inPopup = find(list, "popup.png");
    ASSERT_NE(inPopup, nullptr);
    // The popup lies inside Test_Screen, yet the nearest enclosing layer is the one named.
    EXPECT_EQ((*inPopup)["layer"], "Result_Popup");
    EXPECT_EQ((*inPopup)["tag"], 7);
    EXPECT_EQ((*inPopup)["rotation"], 60.0);

    const Json* bar = find(list, "bar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((*bar)["class"], "ProgressBar");
    EXPECT_EQ((*bar)["percent"], 40.0);

    // Label and emitter are looked up by class, as find() goes by picture only. Each must turn up
    // exactly once, with its text or active flag as expected.
    int labels = 0, emitters = 0;
    for (const Json& n : list) {
        if (n["class"] == "Label") labels += n["text"] == "Hi" ? 1 : 0;
        if (n["class"] == "Particles") emitters += n["active"] == true ? 1 : 0;
    }
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(emitters, 1);
}
