#include "engine/host/CanvasBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Size canvasBuffer(Size css, double pixelRatio, Size design) {
    const double w = std::isfinite(css.width) && css.width > 0 ? css.width : 0.0;
    const double h = std::isfinite(css.height) && css.height > 0 ? css.height : 0.0;
    if (w <= 0.0 || h <= 0.0) return {1, 1};
    double scale = std::isfinite(pixelRatio) && pixelRatio > 0.0 ? pixelRatio : 1.0;
    const double most = kMostCanvasPixelsPerDesignArea * std::max(1.0, static_cast<double>(design.width)) *
                        std::max(1.0, static_cast<double>(design.height));
    // Scaled the same on both axes: the browser stretches the buffer over the canvas, and any
    // other shape would draw every picture out of its own.
    scale = std::min(scale, std::sqrt(most / (w * h)));
    // Rounded down, so that the cap holds however the sizes fall.
    return {static_cast<float>(std::max(1.0, std::floor(w * scale))),
            static_cast<float>(std::max(1.0, std::floor(h * scale)))};
}

}  // namespace engine
