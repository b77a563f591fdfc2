// PictureDecoder: pictures read and decoded away from the frame loop. A worker thread turns
// PNG files into 32-bit ARGB pixels with what the renderer needs to know of them (opaque, where
// the visible pixels are, one colour); the loop takes the results and makes textures of them.
#pragma once

#include "engine/sdl/QuadTrim.h"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

/// A decoded picture. `pixels` is owned by whoever holds it (SDL_FreeSurface); nullptr when the
/// file could not be read, with `error` saying why.
struct DecodedPicture {
    int id = -1;
    SDL_Surface* pixels = nullptr;
    bool opaque = false;              ///< every pixel has full alpha
    VisibleArea visible;              ///< the part worth drawing
    std::optional<SDL_Color> colour;  ///< a picture of one colour, kept as one pixel of it
    std::string error;
};

/// Reads and decodes one PNG file (any thread).
DecodedPicture decodePicture(int id, const std::string& path);

class PictureDecoder {
public:
    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// The pixel format opaque pictures are wanted in (the window's, for a plain copy): the worker
    /// converts them, so that the frame making their texture has only to copy them.
    void setOpaqueFormat(Uint32 format);
    /// False where there are no threads (the browser): nothing is decoded ahead.
    static bool available();
    /// Queues a picture (the worker starts with the first one); `first`: ahead of the others (a
    /// picture already queued moves there; one being decoded or decoded stays as it is).
    void request(int id, const std::string& path, bool first = false);
    /// Drops the queued pictures the worker has not started.
    void cancelQueued();
    /// True while the picture is queued, being decoded or decoded and not taken.
    bool has(int id) const;
    /// The pictures decoded so far, taken.
    std::vector<DecodedPicture> take();
    /// Waits until the picture is decoded and takes it; nothing when it was never requested.
    std::optional<DecodedPicture> waitFor(int id);

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::pair<int, std::string>> queue_;
    std::vector<DecodedPicture> decoded_;
    int busy_ = -1;  // the id being decoded
    Uint32 opaqueFormat_ = 0;  // 0: opaque pictures stay as decoded
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine::sdl
