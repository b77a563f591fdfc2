// PNG to pixels on a worker thread, one picture at a time, in the order asked.
#include "engine/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace engine::sdl {

namespace {

// Backgrounds without a single translucent pixel draw without blending: on a software GPU that
// saves reading back the whole window for every full-screen layer.
bool fullyOpaque(SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24U) != 0xFFU) return false;
        }
    }
    return true;
}

// A picture of one colour throughout (a dimming backdrop) needs one pixel, stretched: the same
// picture at a millionth of the memory.
bool oneColour(SDL_Surface* argb) {
    const Uint32 first = *static_cast<const Uint32*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if (row[x] != first) return false;
        }
    }
    return true;
}

// The page's program is built without threads: there a picture is decoded when a frame first
// draws it, as before.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThread = false;
#else
constexpr bool kWorkerThread = true;
#endif

}  // namespace

DecodedPicture decodePicture(int id, const std::string& path) {
    DecodedPicture d;
    d.id = id;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        d.error = IMG_GetError();
        return d;
    }
    // Every picture becomes 32-bit ARGB first: SDL's software renderer crashes drawing some
    // other formats (a 24-bit RGB PNG stretched over the window), and OpenGL takes this one as is.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        d.error = SDL_GetError();
        return d;
    }
    d.opaque = fullyOpaque(argb);
    d.visible = d.opaque ? VisibleArea{} : findVisibleArea(argb);
    if (argb->w * argb->h > 1 && oneColour(argb)) {
        if (SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)) {
            *static_cast<Uint32*>(pixel->pixels) = *static_cast<const Uint32*>(argb->pixels);
            SDL_FreeSurface(argb);
            argb = pixel;
        }
    }
    if (argb->w == 1 && argb->h == 1) {
        SDL_Color c{};
        SDL_GetRGBA(*static_cast<const Uint32*>(argb->pixels), argb->format, &c.r, &c.g, &c.b, &c.a);
        d.colour = c;
    }
    d.pixels = argb;
    return d;
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    for (DecodedPicture& d : decoded_) SDL_FreeSurface(d.pixels);
}

bool PictureDecoder::available() { return kWorkerThread; }

void PictureDecoder::request(int id, const std::string& path, bool first) {
    if (!kWorkerThread) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (first) {
            // Needed now: moved to the front, unless the worker has it already.
            if (busy_ == id || std::any_of(decoded_.begin(), decoded_.end(), [id](const DecodedPicture& d) { return d.id == id; })) {
                return;
            }
            std::erase_if(queue_, [id](const auto& q) { return q.first == id; });
            queue_.emplace_front(id, path);
        } else {
            queue_.emplace_back(id, path);
        }
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void PictureDecoder::cancelQueued() {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
}

bool PictureDecoder::has(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (busy_ == id) return true;
    if (std::any_of(queue_.begin(), queue_.end(), [id](const auto& q) { return q.first == id; })) return true;
    return std::any_of(decoded_.begin(), decoded_.end(), [id](const DecodedPicture& d) { return d.id == id; });
}

std::vector<DecodedPicture> PictureDecoder::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(decoded_, {});
}

std::optional<DecodedPicture> PictureDecoder::waitFor(int id) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [id](const auto& q) { return q.first == id; });
    if (queued != queue_.end()) {
        // Wanted now: decoded here rather than after the pictures queued before it.
        const std::string path = queued->second;
        queue_.erase(queued);
        lock.unlock();
        return decodePicture(id, path);
    }
    done_.wait(lock, [&] { return busy_ != id; });
    auto found = std::find_if(decoded_.begin(), decoded_.end(), [id](const DecodedPicture& d) { return d.id == id; });
    if (found == decoded_.end()) return std::nullopt;
    DecodedPicture d = std::move(*found);
    decoded_.erase(found);
    return d;
}

void PictureDecoder::setOpaqueFormat(Uint32 format) {
    const std::lock_guard<std::mutex> lock(mutex_);
    opaqueFormat_ = format;
}

void PictureDecoder::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        auto [id, path] = std::move(queue_.front());
        queue_.pop_front();
        busy_ = id;
        const Uint32 opaqueFormat = opaqueFormat_;
        lock.unlock();
        DecodedPicture d = decodePicture(id, path);
        if (d.opaque && d.pixels != nullptr && opaqueFormat != 0 && d.pixels->format->format != opaqueFormat) {
            // Left as decoded when the conversion fails: the texture is then made from that.
            if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(d.pixels, opaqueFormat, 0)) {
                SDL_FreeSurface(d.pixels);
                d.pixels = converted;
            }
        }
        lock.lock();
        decoded_.push_back(std::move(d));
        busy_ = -1;
        done_.notify_all();
    }
}

}  // namespace engine::sdl
