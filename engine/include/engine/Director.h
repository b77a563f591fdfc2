// Director: runs the scene stack and the frame. One frame (step) does, in order: actions of all
// running nodes, every-frame callbacks, timed callbacks (each kind in the order it was scheduled),
// the fade, then the scene changes asked during the frame. Scene changes never happen inside the
// callback that asked for them.
//
// Moves: runWithScene (first scene), replaceScene (at once), replaceSceneWithFade (0.5 s through
// black: the new scene is built by the caller, starts running as the fade begins and the old one
// is released at its end), pushScene (the scene below is paused: its actions and callbacks stand
// still and its listeners hear nothing) and popScene. A replace made from a pushed scene releases
// the paused scenes below it too, so the stack never grows without bound.
#pragma once

#include "engine/DrawList.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/View.h"

#include <memory>
#include <vector>

namespace engine {

class Scheduler;
class ActionManager;

class Director {
public:
    /// Length of the standard fade through black.
    static constexpr float kFadeSeconds = 0.5f;

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- scenes ------------------------------------------------------------------------------
    /// Runs the first scene at once.
    void runWithScene(std::shared_ptr<Scene> scene);
    /// Replaces the running scene (and any paused ones below it) at the end of this frame.
    void replaceScene(std::shared_ptr<Scene> scene);
    /// Replaces the running scene under a fade through black lasting `seconds`.
    void replaceSceneWithFade(std::shared_ptr<Scene> scene, float seconds = kFadeSeconds);
    /// Pushes a scene over the running one, which is paused.
    void pushScene(std::shared_ptr<Scene> scene);
    /// Pops the top scene; the one below resumes. Popping the last scene is ignored (logged).
    void popScene();
    /// The scene at the top of the stack (during a fade: the scene being faded to).
    Scene* runningScene() const;
    /// The stack from bottom to top (during a fade the old scene is not in it).
    std::vector<Scene*> sceneStack() const;
    /// True while a fade runs.
    bool isFading() const;
    /// Releases every scene (the stack, a fade's old scene, pending changes) while the engine is still whole; done at shutdown.
    void releaseAllScenes();

    // --- frame -------------------------------------------------------------------------------
    /// Advances the game by one frame of dt seconds (the host always passes 1/60).
    void step(double dt);
    /// Fills the draw list with the current frame (scenes, then the fade).
    void render(DrawList& list);
    /// Fills the draw list with what shows under the fade's black (the whole frame when no fade
    /// runs): a backend that darkens a kept picture itself draws only this.
    void renderScenes(DrawList& list);
    /// The fade's black over the scene now, 0 (none) to 255 (all black).
    uint8_t fadeBlack() const;
    /// Game seconds stepped since start.
    double time() const { return time_; }
    /// Frames stepped since start.
    uint64_t frameCount() const { return frames_; }
    /// Frame interval the game asks for (default 1/60 s).
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }
    /// Frame statistics display switch (shown by the backend when on).
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }
    /// Stops / restarts the frame loop (background and foreground); while stopped the host does not step.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// True when a step would change nothing: no action or callback of a running node, no fade,
    /// no scene change waiting. The host may then sleep until input arrives.
    bool isStill() const;

    // --- services ----------------------------------------------------------------------------
    /// The render view, or nullptr before the game creates one.
    View* view() const { return view_.get(); }
    void setView(std::shared_ptr<View> view) { view_ = std::move(view); }
    /// Window size as the screens read it: the design size under exact fit (1024 x 768).
    Size visibleSize() const;
    /// The part of the design space the window shows (View::shownArea; the window size without a view).
    Rect shownArea() const;
    EventDispatcher& events() { return events_; }
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }

    // --- input (from the host) ---------------------------------------------------------------
    /// Delivers a touch at a window pixel (origin top-left).
    void touchAtPixel(TouchPhase phase, Vec2 pixel);
    /// Delivers a touch at a design point (origin bottom-left).
    void touchAtDesign(TouchPhase phase, Vec2 design);
    /// Delivers a key release.
    void keyReleased(int keyCode);
    /// A scroll (mouse wheel, touchpad) at a window pixel, moving by a distance in window pixels
    /// (x to the right, y down) as a drag of that length would.
    void scrollAtPixel(Vec2 pixel, Vec2 distance);

private:
    struct Pending;
    struct Fade;
    void applyPending();
    void releaseScene(const std::shared_ptr<Scene>& scene);

    std::shared_ptr<View> view_;
    EventDispatcher events_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::vector<std::shared_ptr<Scene>> stack_;
    std::vector<Pending> pending_;
    std::unique_ptr<Fade> fade_;
    double time_ = 0.0;
    uint64_t frames_ = 0;
    double interval_ = 1.0 / 60.0;
    bool displayStats_ = false;
    bool animating_ = true;
    bool inFrame_ = false;
};

}  // namespace engine
