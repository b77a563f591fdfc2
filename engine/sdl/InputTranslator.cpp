// Mouse, fingers and keys to the director's touch and key entry points.
#include "engine/sdl/InputTranslator.h"

#include "engine/Engine.h"
#include "engine/EventListener.h"
#include "engine/Touch.h"

namespace engine::sdl {

namespace {

// One notch of a mouse wheel scrolls as far as a drag of this many window points.
constexpr float kWheelNotch = 64.0f;

// Bit of a back key in the held set, or 0 for any other key.
uint32_t backKeyBit(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: return 1U;
        case SDLK_BACKSPACE: return 2U;
        case SDLK_AC_BACK: return 4U;
        default: return 0U;
    }
}

}  // namespace

// Finger positions come as 0..1 of the window; the view knows the window size in points.
Vec2 InputTranslator::fingerPixel(float x, float y) const {
    Size frame = kDefaultDesignSize;
    if (const View* v = engine_.director().view()) frame = v->frameSize();
    return {x * frame.width, y * frame.height};
}

Vec2 InputTranslator::mousePixel(int x, int y) const {
    return {static_cast<float>(x) * mouseScale_.x, static_cast<float>(y) * mouseScale_.y};
}

void InputTranslator::send(int phase, Vec2 pixel) {
    last_ = pixel;
    engine_.director().touchAtPixel(static_cast<TouchPhase>(phase), pixel);
}

bool InputTranslator::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || source_ != Source::None) return false;
            source_ = Source::Mouse;
            send(static_cast<int>(TouchPhase::Began), mousePixel(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (source_ != Source::Mouse || e.motion.which == SDL_TOUCH_MOUSEID) return false;
            send(static_cast<int>(TouchPhase::Moved), mousePixel(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || source_ != Source::Mouse) return false;
            source_ = Source::None;
            send(static_cast<int>(TouchPhase::Ended), mousePixel(e.button.x, e.button.y));
            return true;
        case SDL_FINGERDOWN:
            if (source_ != Source::None) return false;
            source_ = Source::Finger;
            finger_ = e.tfinger.fingerId;
            send(static_cast<int>(TouchPhase::Began), fingerPixel(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (source_ != Source::Finger || e.tfinger.fingerId != finger_) return false;
            send(static_cast<int>(TouchPhase::Moved), fingerPixel(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (source_ != Source::Finger || e.tfinger.fingerId != finger_) return false;
            source_ = Source::None;
            send(static_cast<int>(TouchPhase::Ended), fingerPixel(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_MOUSEWHEEL: {
            if (source_ != Source::None) return false;  // the finger or button already drags
            float x = e.wheel.preciseX, y = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                x = -x;
                y = -y;
            }
            // Up or left shows what lies to the left, as a drag to the right does.
            const Vec2 at = mousePixel(e.wheel.mouseX, e.wheel.mouseY);
            engine_.director().scrollAtPixel(at, Vec2{(y - x) * kWheelNotch, 0.0f});
            return true;
        }
        case SDL_KEYDOWN: {
            const uint32_t bit = backKeyBit(e.key.keysym.sym);
            if (bit == 0) return false;
            heldBackKeys_ |= bit;
            return true;
        }
        case SDL_KEYUP: {
            const uint32_t bit = backKeyBit(e.key.keysym.sym);
            if (bit == 0 || (heldBackKeys_ & bit) == 0) return false;
            heldBackKeys_ &= ~bit;
            engine_.director().keyReleased(kKeyBack);
            return true;
        }
        default:
            return false;
    }
}

void InputTranslator::cancelTouch() {
    if (source_ == Source::None) return;
    source_ = Source::None;
    send(static_cast<int>(TouchPhase::Cancelled), last_);
}

}  // namespace engine::sdl
