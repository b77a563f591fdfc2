#include "app/GameApp.h"

#include "app/Games.h"
#include "common/GameConstants.h"
#include "common/SaveKeys.h"
#include "common/Session.h"
#include "engine/Engine.h"
#include "screens/SplashScreen.h"

#include <memory>

using namespace engine;

namespace {
// Every screen is laid out on this design area; exact fit stretches it over the whole window.
constexpr Size kDesignResolution{1024.0f, 768.0f};
// Best scores saved under "isLevelBestScore%d" that start-up seeds and loads.
constexpr int kSavedBestScores = 16;
}  // namespace

void GameApp::initSurfaceAttributes(SurfaceAttributes& attributes) {
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
}

// The seeded keys are flushed together, in one transaction: a launch cut short leaves either all
// of them or none (and "PG_FirstTimeLaunch" false, so the next launch seeds again).
void GameApp::seedFirstLaunch() {
    SettingsStore& store = settings();
    store.setBool(savekeys::kFirstTimeLaunch, true);
    store.setInt(savekeys::kBestBeeFarm, 0);
    store.setInt(savekeys::kTotalScoreBeeNeture, 0);
    store.setInt(savekeys::kTotalScoreDefenceHome, 0);
    store.setInt(savekeys::kTotalHoneyBees, 0);
    for (int index = 0; index < kSavedBestScores; ++index) store.setInt(savekeys::levelBestScore(index), 0);
    store.setBool(savekeys::kBeeFarmUpgrade, false);
    store.setBool(savekeys::kBeeFarmUpgradeParticle, false);
    store.flush();
}

void GameApp::loadSavedProgress() {
    session().beePoints = settings().getInt(savekeys::kTotalScoreBeeNeture);
    session().totalHoney = settings().getInt(savekeys::kTotalHoneyBees);
    // Slots 16 and up exist in the array but were never saved: they keep 0.
    for (int index = 0; index < kSavedBestScores; ++index)
        session().bestScores[index] = settings().getInt(savekeys::levelBestScore(index));
}

bool GameApp::applicationDidFinishLaunching() {
    registerGames();
    if (!settings().getBool(savekeys::kFirstTimeLaunch)) seedFirstLaunch();
    loadSavedProgress();

    Director& dir = director();
    // The host may have recreated the surface around a view that already exists: keep it.
    if (dir.view() == nullptr) dir.setView(std::make_shared<View>("Quorrin"));

    session().compactLayout = true;
    session().spriteScaleX = 0.75f;

    dir.view()->setDesignResolution(kDesignResolution, ResolutionPolicy::ExactFit);

    audio().playBackgroundMusic("ThrumbleBG.mp3", true);
    audio().setBackgroundMusicVolume(kMusicVolume);

    dir.setDisplayStats(false);
    dir.setAnimationInterval(1.0 / 60.0);

    dir.runWithScene(SplashScreen::createScene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    director().stopAnimation();
    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
}

void GameApp::applicationWillEnterForeground() {
    director().startAnimation();
    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
}
