/*
 * Drives the frame and owns the stack of scenes, whose top is the running one. A step runs
 * actions, then scheduled callbacks, then the fade clock, and last applies the scene changes
 * queued in pending_, so scenes are not swapped while actions and callbacks are being stepped.
 * Rendering draws the running scene, or the outgoing one in the first half of a fade, with black
 * on top. Input is converted between pixels and design coordinates and handed to the event
 * dispatcher with the running scene as root.
 */
#include "engine/Director.h"

#include "ActionManager.h"
#include "engine/Log.h"
#include "Scheduler.h"
#include "Seconds.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Without a view (tests, before the game makes one) the window is the design area, 1024 x 768.
}  // namespace

// A scene change waiting for the end of a step. The scene is null only for Pop, and seconds is
// read only for Fade.
struct Director::Pending {
    enum class Kind { Replace, Fade, Push, Pop };
    Kind kind;
    std::shared_ptr<Scene> scene;
    double seconds = 0.0;
};

// Exists only while a fade is going. The incoming scene is already on stack_ by then; the scenes
// here are no longer on it and must be released separately.
struct Director::Fade {
    std::vector<std::shared_ptr<Scene>> outgoing;  // the old stack, bottom to top; its top keeps running
    double elapsed = 0.0;
    double seconds = 0.5;
};

Director::Director() : scheduler_(std::make_unique<Scheduler>()), actions_(std::make_unique<ActionManager>()) {}

Director::~Director() { releaseAllScenes(); }

void Director::releaseAllScenes() {
    // Scenes leave top first, then everything the scheduler and the actions still hold is dropped.
    std::vector<std::shared_ptr<Scene>> stack;
    // Emptying the stack first means runningScene() gives null to code that runs while the scenes
    // leave.
    stack.swap(stack_);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) releaseScene(*it);
    if (fade_) {
        for (auto it = fade_->outgoing.rbegin(); it != fade_->outgoing.rend(); ++it) releaseScene(*it);
        fade_.reset();
    }
    // Cleared after the scenes have left, so a change requested from their onExit is dropped too.
    pending_.clear();
    actions_->clear();
    scheduler_->clear();
}

// --- scenes -------------------------------------------------------------------------------------

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (!scene) {
        log("runWithScene: no scene given");
        return;
    }
    // Entering at once is possible only with an empty stack, no fade and no step in progress;
    // otherwise the scene goes through the queue.
    if (!stack_.empty() || fade_ || inFrame_) {
        log("runWithScene: a scene is already running; replacing it at the end of the frame");
        replaceScene(std::move(scene));
        return;
    }
    // Pushed before onEnter, so the scene is already the running one when its own code asks.
    stack_.push_back(scene);
    scene->onEnter();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) {
        log("replaceScene: no scene given");
        return;
    }
    pending_.push_back(Pending{Pending::Kind::Replace, std::move(scene)});
}

void Director::replaceSceneWithFade(std::shared_ptr<Scene> scene, float seconds) {
    if (!scene) {
        log("replaceSceneWithFade: no scene given");
        return;
    }
    double length = kFadeSeconds;
    // NaN, infinite and negative times fall back to the default length; zero is accepted.
    if (std::isfinite(seconds) && seconds >= 0.0f) {
        length = exactSeconds(seconds);
    } else {
        log("replaceSceneWithFade: bad fade time %f, using %.1f s", static_cast<double>(seconds), length);
    }
    // A zero length becomes a plain replace. That also keeps Fade::seconds above zero, which the
    // divisions in renderScenes and fadeBlack need.
    pending_.push_back(Pending{length > 0.0 ? Pending::Kind::Fade : Pending::Kind::Replace, std::move(scene), length});
}

void Director::pushScene(std::shared_ptr<Scene> scene) {
    if (!scene) {
        log("pushScene: no scene given");
        return;
    }
    pending_.push_back(Pending{Pending::Kind::Push, std::move(scene)});
}

// The depth is checked when the pop is applied, not here, so a push and a pop asked in the same
// frame work out in order.
void Director::popScene() { pending_.push_back(Pending{Pending::Kind::Pop, nullptr}); }

// During a fade this is the incoming scene, which therefore gets the input from the start of the
// fade.
Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

std::vector<Scene*> Director::sceneStack() const {
    std::vector<Scene*> out;
    out.reserve(stack_.size());
    for (const auto& s : stack_) out.push_back(s.get());
    return out;
}

bool Director::isFading() const { return fade_ != nullptr; }

// onExit is called only for a scene that has entered; cleanup runs in either case.
void Director::releaseScene(const std::shared_ptr<Scene>& scene) {
    if (scene->hasEntered()) scene->onExit();
    scene->cleanup();
}

void Director::applyPending() {
    if (pending_.empty()) return;
    std::vector<Pending> todo;
    todo.swap(pending_);  // changes asked while these apply wait for the next frame
    for (Pending& p : todo) {
        switch (p.kind) {
            case Pending::Kind::Replace:
            case Pending::Kind::Fade: {
                if (p.scene->hasEntered()) {
                    log("replaceScene: that scene is already running");
                    break;
                }
                // A replace releases the paused scenes below as well: the stack never grows.
                std::vector<std::shared_ptr<Scene>> old;
                old.swap(stack_);
                // Replacing in mid-fade drops the oldest scenes and keeps the middle one. With A
                // fading to B and a fade to C applied, A is released here, B becomes the outgoing
                // scene and C goes on the stack.
                if (fade_) {
                    // A fade still going: its outgoing scenes are gone for good now.
                    for (auto it = fade_->outgoing.rbegin(); it != fade_->outgoing.rend(); ++it) releaseScene(*it);
                    fade_.reset();
                }
                // With an empty stack there is nothing to fade from, so the new scene simply
                // enters.
                if (p.kind == Pending::Kind::Fade && !old.empty()) {
                    // The old top keeps running through the fade; it is released at its end.
                    fade_ = std::make_unique<Fade>();
                    fade_->outgoing = std::move(old);
                    fade_->seconds = p.seconds;
                } else {
                    for (auto it = old.rbegin(); it != old.rend(); ++it) releaseScene(*it);
                }
                stack_.push_back(p.scene);
                p.scene->onEnter();
                break;
            }
            case Pending::Kind::Push:
                if (p.scene->hasEntered()) {
                    log("pushScene: that scene is already running");
                    break;
                }
                // The covered scene is paused, not exited: it stays entered and continues from the
                // same state after a pop.
                if (!stack_.empty()) stack_.back()->setPausedRecursive(true);
                stack_.push_back(p.scene);
                p.scene->onEnter();
                break;
            case Pending::Kind::Pop: {
                // The bottom scene cannot be popped, so the back() calls below always find a
                // scene.
                if (stack_.size() <= 1) {
                    log("popScene: there is no scene below to return to");
                    break;
                }
                // This copy keeps the scene alive after pop_back until releaseScene is done with
                // it.
                std::shared_ptr<Scene> top = stack_.back();
                stack_.pop_back();
                releaseScene(top);
                stack_.back()->setPausedRecursive(false);
                break;
            }
        }
    }
    // Released scenes let go of their actions and callbacks now, so they are freed this frame.
    actions_->compact();
    scheduler_->compact();
}

// --- frame --------------------------------------------------------------------------------------

bool Director::isStill() const { return !fade_ && pending_.empty() && !actions_->anyRunning() && !scheduler_->anyRunning(); }

void Director::step(double dt) {
    // One NaN added to time_ would stay there for good, so a bad value is replaced before anything
    // uses it.
    if (!std::isfinite(dt) || dt < 0.0) {
        log("step: bad frame time %f, using 0", dt);
        dt = 0.0;
    }
    // While this is set, a runWithScene called from an action or callback is queued instead of
    // entering at once.
    inFrame_ = true;
    ++frames_;
    time_ += dt;
    // Actions move first, so scheduled callbacks see the nodes as this frame's actions left them.
    actions_->update(dt);
    scheduler_->update(dt, frames_);
    if (fade_) {
        fade_->elapsed += dt;
        // The tolerance keeps rounding in the summed frame times from stretching the fade by
        // another frame.
        if (fade_->elapsed >= fade_->seconds - kTimeEpsilon) {
            // Taken out of fade_ before the scenes leave, so isFading() is already false in their
            // onExit.
            std::unique_ptr<Fade> done = std::move(fade_);
            for (auto it = done->outgoing.rbegin(); it != done->outgoing.rend(); ++it) releaseScene(*it);
            // Drops the fade's own references before the two compact calls let go of theirs.
            done.reset();
            actions_->compact();
            scheduler_->compact();
        }
    }
    // Runs after the fade check, so a change applied in the fade's last frame finds the old scenes
    // already released.
    applyPending();
    inFrame_ = false;
}

void Director::render(DrawList& list) {
    renderScenes(list);
    // Added after the scenes so that the black lies over them.
    if (fade_) list.addFill(shownArea(), Color4B{0, 0, 0, fadeBlack()});
}

// Through black: the old scene under rising black, then the new one under falling black.
void Director::renderScenes(DrawList& list) {
    list.clear();
    const AffineTransform identity = AffineTransform::identity();
    // The scenes change places at the halfway point, where fadeBlack reaches 255 and hides the
    // switch.
    if (fade_ && std::clamp(fade_->elapsed / fade_->seconds, 0.0, 1.0) < 0.5) {
        if (!fade_->outgoing.empty()) fade_->outgoing.back()->visit(list, identity);
        return;
    }
    if (Scene* scene = runningScene()) scene->visit(list, identity);
}

uint8_t Director::fadeBlack() const {
    if (!fade_) return 0;
    const double t = std::clamp(fade_->elapsed / fade_->seconds, 0.0, 1.0);
    // Rises from 0 to 1 in the first half and falls back in the second. For a 0.5 s fade at 0.125
    // s, t is 0.25, black is 0.5 and the alpha rounds to 128.
    const double black = t < 0.5 ? t * 2.0 : (1.0 - t) * 2.0;
    return static_cast<uint8_t>(std::lround(black * 255.0));
}

Size Director::visibleSize() const { return view_ ? view_->visibleSize() : kDefaultDesignSize; }

Rect Director::shownArea() const {
    return view_ ? view_->shownArea() : Rect{0, 0, kDefaultDesignSize.width, kDefaultDesignSize.height};
}

// --- input --------------------------------------------------------------------------------------

void Director::touchAtPixel(TouchPhase phase, Vec2 pixel) {
    // Pixel y grows downwards and design y upwards. Without a view only that flip is made: with a
    // height of 768, pixel y 100 becomes 668.
    const Vec2 design = view_ ? view_->toDesign(pixel) : Vec2{pixel.x, kDefaultDesignSize.height - pixel.y};
    events_.dispatchTouch(runningScene(), phase, design, pixel);
}

void Director::touchAtDesign(TouchPhase phase, Vec2 design) {
    const Vec2 pixel = view_ ? view_->toPixel(design) : Vec2{design.x, kDefaultDesignSize.height - design.y};
    events_.dispatchTouch(runningScene(), phase, design, pixel);
}

void Director::scrollAtPixel(Vec2 pixel, Vec2 distance) {
    // A distance cannot go through toDesign by itself, as an offset in the mapping would be added
    // to it. Both end points are converted and subtracted instead; without a view, 10 pixels down
    // gives -10 in design y.
    const Vec2 to{pixel.x + distance.x, pixel.y + distance.y};
    const Vec2 from = view_ ? view_->toDesign(pixel) : Vec2{pixel.x, kDefaultDesignSize.height - pixel.y};
    const Vec2 end = view_ ? view_->toDesign(to) : Vec2{to.x, kDefaultDesignSize.height - to.y};
    events_.dispatchScroll(runningScene(), from, Vec2{end.x - from.x, end.y - from.y});
}

void Director::keyReleased(int keyCode) { events_.dispatchKeyReleased(runningScene(), keyCode); }

}  // namespace engine
