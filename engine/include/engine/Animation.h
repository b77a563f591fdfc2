// Animation: a list of picture files shown in turn, each for a fixed time; run it with animate().
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Animation {
    std::vector<std::string> pictures;  ///< picture files in order
    float delayPerFrame = 0.1f;         ///< seconds each picture shows
    bool restoreOriginalFrame = false;  ///< show the sprite's own picture again at the end

    /// An animation of the pictures at the given seconds per frame.
    static Animation of(std::vector<std::string> pictures, float delayPerFrame) {
        return Animation{std::move(pictures), delayPerFrame, false};
    }
    /// Total length in seconds.
    float duration() const { return delayPerFrame * static_cast<float>(pictures.size()); }
};

}  // namespace engine
