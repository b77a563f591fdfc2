// Button: a picture widget that reports began, moved, ended and cancelled to its handler.
// It swallows the touches it takes. Inside a ScrollView, a drag that scrolls cancels it.
#pragma once

#include "engine/Sprite.h"

#include <functional>

namespace engine {

/// What happened to a button's touch.
enum class ButtonEvent { Began, Moved, Ended, Cancelled };

class Button : public Node {
public:
    using Handler = std::function<void(Button* sender, ButtonEvent event)>;
    /// A button with a normal and a pressed picture.
    static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed);
    Button();
    const char* className() const override { return "Button"; }
    /// Receives every event of this button's touches. Ended is sent for a release inside the button only; a release outside sends Cancelled.
    void addTouchEventListener(Handler handler) { handler_ = std::move(handler); }
    /// A disabled button takes no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// True while pressed.
    bool isHighlighted() const { return highlighted_; }
    std::string picture() const override;
    void draw(DrawList& list, const AffineTransform& world) override;
    void onEnter() override;
    /// Ends the current touch as cancelled (the scroll view took it over).
    void cancelTouch();

private:
    std::shared_ptr<Sprite> normal_;
    std::shared_ptr<Sprite> pressed_;
    Handler handler_;
    TouchListener* listener_ = nullptr;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool tracking_ = false;  // a touch taken by this button is still going on
};

}  // namespace engine
