// View: the render surface as the game sees it: a title, a window size in pixels and the design
// resolution. Under the exact-fit policy each axis is stretched on its own, without borders.
#pragma once

#include "engine/Math.h"

#include <string>

namespace engine {

/// How the design area maps onto the window.
enum class ResolutionPolicy { ExactFit };

/// Colour depths asked of the render surface before it exists.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

/// The design area and window size a view has until the program sets its own, and what the
/// engine and backends assume while no view exists.
inline constexpr Size kDefaultDesignSize{1024, 768};

class View {
public:
    /// A view with a window title, 1024 x 768 pixels and a 1024 x 768 design area.
    explicit View(std::string title);
    const std::string& title() const { return title_; }
    /// The window size in pixels (the backend sets it on every resize).
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size frameSize() const { return frame_; }
    /// Sets the design area and how it fills the window.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designSize() const { return design_; }
    /// The part of the design area the window shows: the whole design size under exact fit.
    Size visibleSize() const { return design_; }
    /// Window pixel (origin top-left, y down) to design units (origin bottom-left, y up).
    Vec2 toDesign(Vec2 pixel) const;
    /// Design units to window pixel.
    Vec2 toPixel(Vec2 design) const;

private:
    std::string title_;
    Size frame_ = kDefaultDesignSize;
    Size design_ = kDefaultDesignSize;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
