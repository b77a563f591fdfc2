// Actions that act at once: show, hide, place, flip, remove the node, call back.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "TimedAction.h"

namespace engine {

namespace {

class Visibility : public InstantAction {
public:
    explicit Visibility(bool visible) : visible_(visible) {}

protected:
    void act() override { target_->setVisible(visible_); }

private:
    bool visible_;
};

class Place : public InstantAction {
public:
    explicit Place(Vec2 position) : position_(position) {}

protected:
    void act() override { target_->setPosition(position_); }

private:
    Vec2 position_;
};

class Flip : public InstantAction {
public:
    Flip(bool horizontal, bool flipped) : horizontal_(horizontal), flipped_(flipped) {}

protected:
    void act() override {
        auto* sprite = dynamic_cast<Sprite*>(target_);
        if (sprite == nullptr) {
            log("flip on a %s: only sprites flip", target_->className());
            return;
        }
        if (horizontal_) {
            sprite->setFlippedX(flipped_);
        } else {
            sprite->setFlippedY(flipped_);
        }
    }

private:
    bool horizontal_, flipped_;
};

class RemoveSelf : public InstantAction {
protected:
    // The action manager still holds the node, so it outlives this call; its actions stop with it.
    void act() override { target_->removeFromParent(); }
};

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    // fn may stop every action of the node (this one's sequence included) and start new ones:
    // this object stays alive through the call, and the composites around it check isStopped().
    void act() override {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

}  // namespace

ActionPtr show() { return std::make_shared<Visibility>(true); }
ActionPtr hide() { return std::make_shared<Visibility>(false); }
ActionPtr place(Vec2 position) { return std::make_shared<Place>(position); }
ActionPtr flipX(bool flipped) { return std::make_shared<Flip>(true, flipped); }
ActionPtr flipY(bool flipped) { return std::make_shared<Flip>(false, flipped); }
ActionPtr removeSelf() { return std::make_shared<RemoveSelf>(); }
ActionPtr callFunc(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }

}  // namespace engine
