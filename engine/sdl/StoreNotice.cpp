/*
 * Lays out a strip, centred at the top of the visible area, whose height follows from the measured
 * text. Nothing is kept between calls: the store is asked each time, so an empty problem text adds
 * nothing to the list. The fill is added before the text, so that the words come after their
 * background.
 */
#include "engine/sdl/StoreNotice.h"

#include "engine/DrawList.h"
#include "engine/SettingsStore.h"
#include "engine/TextMeasurer.h"

#include <algorithm>

namespace engine::sdl {

namespace {

constexpr float kTextSize = 17.0f;  // design units: small beside the game's own words
constexpr float kMargin = 8.0f;
constexpr float kCorner = 150.0f;   // the top corners stay free: the pause button, the scores
constexpr Color4B kStrip{255, 246, 214, 225};  // the notices' pale honey, a little see-through
constexpr Color3B kInk{74, 44, 10};

}  // namespace

bool addStoreNotice(DrawList& list, const SettingsStore& store, TextMeasurer& measurer, const std::string& font, Rect shown) {
    if (store.problem().empty()) return false;
    TextStyle style;
    style.font = font;
    style.size = kTextSize;
    style.color = kInk;
    style.align = TextAlign::Center;
    // A shown width of 960 gives a strip of 660 and text wrapped at 644. Below 500 the minimum of
    // 200 takes over, and the strip reaches into the free corners.
    const float width = std::max(shown.size.width - 2 * kCorner, 200.0f);
    style.wrapWidth = width - 2 * kMargin;
    const std::string& text = store.problem();
    const Size box = measurer.measure(text, style);
    const float height = box.height + 2 * kMargin;
    // Here y grows upwards, so maxY is the top edge and the strip hangs down from it.
    const float top = shown.maxY();
    const float middle = shown.midX();
    list.addFill({middle - width / 2, top - height, width, height}, kStrip);
    const float left = middle - style.wrapWidth / 2;
    const Vec2 corners[4] = {{left, top - kMargin - box.height},
                             {left + style.wrapWidth, top - kMargin - box.height},
                             {left + style.wrapWidth, top - kMargin},
                             {left, top - kMargin}};
    list.addText(text, style, 255, corners);
    return true;
}

}  // namespace engine::sdl
