// ScaledPictures: for SDL's software renderer, pictures kept at the size they are drawn at in the
// window. SDL scales a picture on every copy, and a scaled copy that is blended or overhangs the
// window goes through temporary surfaces (fresh memory, zeroed and faulted in, every frame). Here
// a copy is scaled (and mirrored) once into a texture of its exact pixel size, so every later
// frame only blends it 1:1, clipped for free. A size met for the first time is scaled into one
// working texture kept for the purpose; from its second use within a couple of seconds on it gets
// a texture of its own, so a picture whose size changes every frame once (a pop-in) costs no
// memory, and one that pulses through the same sizes again and again is scaled once a size.
#pragma once

#include "engine/sdl/DirectCopy.h"
#include "engine/sdl/SoftwareGeometry.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

class ScaledPictures {
public:
    /// Scaled copies kept per picture at most, by number and by bytes; the one unused longest
    /// goes first. A button pulsing at 60 frames a second passes through about 40 sizes.
    static constexpr size_t kPerPicture = 48;
    static constexpr size_t kBytesPerPicture = 6u << 20;
    /// Frames a size met once is remembered (without a texture), so that a second use gets one.
    static constexpr uint64_t kRememberFrames = 120;

    explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    /// The output's size: copies far larger than it are left to SDL.
    void setOutputSize(int w, int h) { outW_ = w, outH_ = h; }
    /// True when get() serves a copy of this size.
    bool serves(int w, int h) const;
    /// The part `src` of `source` (a streaming texture of the software renderer, 32 bits a pixel)
    /// scaled to w x h and mirrored as asked; no texture when it cannot be served.
    ScaledCopy get(SDL_Texture* source, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, uint64_t frame);
    /// True when get() would scale nothing for this copy: it has a texture of its own, is the
    /// picture itself 1:1, or is not served.
    bool kept(SDL_Texture* source, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) const;
    /// Scales the copy into a texture of its own now, as for a size met twice: the frame that
    /// draws it (a new scene's first, which is a long one) only blends it.
    void makeAhead(SDL_Texture* source, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, uint64_t frame);
    /// Lets go of the copies of a picture about to be destroyed.
    void forget(SDL_Texture* source);
    /// Lets go of the copies not used since `frame - maxAge`.
    void releaseUnused(uint64_t frame, uint64_t maxAge);
    /// Scaled copies held (the working textures not counted).
    size_t keptCount() const;

private:
    struct Copy {
        SDL_Rect src{};
        int w = 0, h = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Texture* texture = nullptr;  // nullptr: met once, not kept yet
        uint64_t lastUse = 0;
        std::vector<RowSpan> spans;  // of the texture's pixels
        /// This copy is the part `s` at w x h mirrored by `f`.
        bool is(const SDL_Rect& s, int cw, int ch, SDL_RendererFlip f) const {
            return w == cw && h == ch && flip == f && src.x == s.x && src.y == s.y && src.w == s.w && src.h == s.h;
        }
    };
    // Scales into `target` (locked at {0, 0, w, h}) and finds the spans of what it made; false
    // when SDL refuses.
    bool scaleInto(SDL_Texture* target, SDL_Texture* source, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip,
                   std::vector<RowSpan>& spans);
    SDL_Texture* working(Uint32 format, int w, int h);

    SDL_Renderer* renderer_;
    int outW_ = 1024, outH_ = 768;
    std::unordered_map<SDL_Texture*, std::vector<Copy>> copies_;
    std::unordered_map<Uint32, SDL_Texture*> working_;  // by pixel format
    std::vector<RowSpan> workingSpans_;                 // of the copy last scaled into a working texture
};

}  // namespace engine::sdl
