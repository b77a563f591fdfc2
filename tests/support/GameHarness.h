// GameHarness: the headless harness with the game itself started on it. launch() runs the real
// start-up (GameApp) on the fresh engine; relaunch() is a new process on the same store. The
// helpers walk the shell's screens the way a player does, on the virtual clock.
#pragma once

#include "app/GameApp.h"
#include "support/Harness.h"

#include <memory>
#include <string>

class GameHarness : public Harness {
public:
    /// Puts the session (and the logging host's counts) back to their process-start values and runs the start-up sequence (the splash is up afterwards).
    bool launch();
    /// A new process on the same store (restart()), then launch().
    bool relaunch();

    /// From start-up to the main screen with its touches live (splash 2 s, then its 1 s lock).
    void toMainScreen();
    /// From start-up to the selection screen with its touches live (main screen, play, fade, 1 s lock).
    void toSelection();

    /// On the selection screen: scrolls game button n (1 to 7) to the middle of the row and taps it.
    void tapGameButton(int n);
    /// A tap at the middle of a node as drawn (its world bounding box).
    void tapNode(const engine::Node* node);
    /// Class name of the screen layer at the top of the running scene, or "" when there is none.
    std::string runningScreen();
    /// The screen layer of the running scene as T, or nullptr when it is another class.
    template <class T>
    T* screen() {
        engine::Scene* scene = runningScene();
        if (scene == nullptr || scene->children().empty()) return nullptr;
        return dynamic_cast<T*>(scene->children().front().get());
    }
    /// Times "tap button.mp3" has played since start-up.
    int tapSounds();
    /// The application object of the current launch, or nullptr before launch().
    GameApp* app() const { return app_.get(); }

private:
    std::unique_ptr<GameApp> app_;
};
