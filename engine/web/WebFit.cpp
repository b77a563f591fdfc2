/*
 * Answers every question from the live page at the moment of the call and keeps no copy on the C++
 * side, so a caller that wants to notice a change, as WebHost's pageChanged does, compares with
 * what it stored itself. The one thing left behind is a hidden probe element, made at the first
 * inset request and found again by its id.
 */
#include "engine/web/WebFit.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// clang-format off
EM_JS(int, js_fit_stretch, (), {
    return new URLSearchParams(location.search).get("fit") === "stretch" ? 1 : 0;
});

// The browser gives env(safe-area-inset-*) to style sheets only: a hidden element padded by them
// reads them back. `side` is 0 left, 1 top, 2 right, 3 bottom.
EM_JS(double, js_safe_inset, (int side), {
    let probe = document.getElementById("safe-area-probe");
    if (!probe) {
        probe = document.createElement("div");
        probe.id = "safe-area-probe";
        probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;left:0;top:0;width:0;height:0;" +
            "padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)";
        document.body.appendChild(probe);
    }
    const style = getComputedStyle(probe);
    const value = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom][side];
    const n = parseFloat(value);
    return isFinite(n) && n > 0 ? n : 0;
});
// clang-format on

float inset(int side) { return static_cast<float>(js_safe_inset(side)); }

}  // namespace

namespace engine::sdl::page {

bool fitStretch() { return js_fit_stretch() != 0; }

// The order left, top, right, bottom follows the side numbers 0 to 3, not the top-first order of
// the probe's CSS padding.
SafeInsets safeInsets() { return {inset(0), inset(1), inset(2), inset(3)}; }

Size canvasCssSize() {
    double w = 0, h = 0;
    // A failed query gives {0, 0}; updateFrameSize then leaves the mouse scale alone and gives the
    // view the buffer's size.
    if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) return {0, 0};
    return {static_cast<float>(w), static_cast<float>(h)};
}

double pixelRatio() { return emscripten_get_device_pixel_ratio(); }

}  // namespace engine::sdl::page
