// View: the render surface as the game sees it: a title, a window size in pixels and the design
// resolution. Under the exact-fit policy each axis is stretched on its own, without borders; under
// keep-shape one scale serves both axes, the design area fits inside the window's safe area (in
// the middle of the window where that is clear of the insets) and the window shows more of the
// scene around it (the game draws its scenery wider), never bars.
#pragma once

#include "engine/Math.h"

#include <string>

namespace engine {

/// How the design area maps onto the window.
enum class ResolutionPolicy { ExactFit, KeepShape };

/// Colour depths asked of the render surface before it exists.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

/// The design area and window size a view has until the program sets its own, and what the
/// engine and backends assume while no view exists.
inline constexpr Size kDefaultDesignSize{1024, 768};

/// Window pixels along each edge that rounded corners, notches or cut-outs may hide.
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const SafeInsets&) const = default;
};

class View {
public:
    /// A view with a window title, 1024 x 768 pixels and a 1024 x 768 design area.
    explicit View(std::string title);
    const std::string& title() const { return title_; }
    /// The window size in pixels (the backend sets it on every resize).
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size frameSize() const { return frame_; }
    /// The window's safe insets in pixels (the page reads them from the browser); negative ones count as 0.
    void setSafeInsets(SafeInsets pixels);
    SafeInsets safeInsets() const { return insets_; }
    /// Sets the design area and how it fills the window.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designSize() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }
    /// The design area the screens lay out in: the whole design size under both policies.
    Size visibleSize() const { return design_; }
    /// The part of the design space the whole window shows, in design units: the design area
    /// under exact fit; under keep-shape the design area and whatever lies around it on screen.
    Rect shownArea() const;
    /// Window pixels per design unit on each axis (equal under keep-shape).
    Vec2 pixelsPerUnit() const;
    /// True when the window is taller than wide: the game is made for landscape screens.
    bool upright() const { return frame_.height > frame_.width; }
    /// Window pixel (origin top-left, y down) to design units (origin bottom-left, y up).
    Vec2 toDesign(Vec2 pixel) const;
    /// Design units to window pixel.
    Vec2 toPixel(Vec2 design) const;

private:
    // The window's size, or the design size when it has none (minimised): never divides by zero.
    Size usableFrame() const;

    std::string title_;
    Size frame_ = kDefaultDesignSize;
    Size design_ = kDefaultDesignSize;
    SafeInsets insets_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
