// Scaled copies of pictures for the software renderer, kept by size and released by age.
#include "engine/sdl/ScaledPictures.h"

#include "engine/Log.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {

namespace {

// Requests for a picture at a drawn size enter through get(). It answers with the picture itself
// when nothing would change, with a kept texture when the same part, size and flip has one, and
// otherwise scales the pixels. The first request for a size leaves only a record and borrows a
// working texture shared by pixel format; the second finds the record and makes a texture that
// stays. makeAhead() plants the record to reach that second step at once. The copies are keyed by
// the source's pointer, so forget() has to run before a source is destroyed, or a new texture at
// the same address would meet old copies.
const RowSpan* spansOf(const std::vector<RowSpan>& spans) { return spans.empty() ? nullptr : spans.data(); }


// Mirrors 32-bit pixels in place.
void mirror(Uint8* pixels, int pitch, int w, int h, SDL_RendererFlip flip) {
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        for (int y = 0; y < h; ++y) {
            // Rows are stepped in bytes, as the pitch may be wider than w * 4; whole Uint32 values
            // are reversed, so the channels inside a pixel keep their order.
            auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
            std::reverse(row, row + w);
        }
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        // The middle row of an odd height stays put: with h = 5, rows 0 and 4 and rows 1 and 3
        // change places, and the loop stops at 2.
        for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(pixels + static_cast<ptrdiff_t>(top) * pitch, pixels + static_cast<ptrdiff_t>(top) * pitch + w * 4,
                             pixels + static_cast<ptrdiff_t>(bottom) * pitch);
        }
    }
}

}  // namespace

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures too.
ScaledPictures::~ScaledPictures() {
    for (auto& [source, copies] : copies_) {
        for (Copy& c : copies) {
            if (c.texture != nullptr) SDL_DestroyTexture(c.texture);
        }
    }
    for (auto& [format, texture] : working_) SDL_DestroyTexture(texture);
}

// With the output at 1024 x 768 the limit is 3145728 pixels, so 2048 x 1536 is just served. The
// floor of 64 keeps a tiny or zero output from refusing everything.
bool ScaledPictures::serves(int w, int h) const {
    // A copy larger than a few windows is mostly outside: not worth its memory.
    return w > 0 && h > 0 && w <= 16384 && h <= 16384 &&
           static_cast<long long>(w) * h <= 4LL * std::max(outW_, 64) * std::max(outH_, 64);
}

SDL_Texture* ScaledPictures::working(Uint32 format, int w, int h) {
    // A reference into the map, so the new pointer, or nullptr after a failure, replaces the
    // destroyed one. The size grows in each direction by itself: 300 x 100 followed by 200 x 200
    // gives 300 x 200.
    SDL_Texture*& t = working_[format];
    int tw = 0, th = 0;
    if (t != nullptr && SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0 && tw >= w && th >= h) return t;
    if (t != nullptr) SDL_DestroyTexture(t);
    // Grown to the largest copy met so far, so that it is made again only a few times.
    t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, std::max(w, tw), std::max(h, th));
    if (t == nullptr) engine::log("no working texture for scaled pictures: %s", SDL_GetError());
    return t;
}

bool ScaledPictures::scaleInto(SDL_Texture* target, SDL_Texture* source, const SDL_Rect& src, int w, int h,
                               SDL_RendererFlip flip, std::vector<RowSpan>& spans) {
    Uint32 format = 0;
    int sw = 0, sh = 0;
    if (SDL_QueryTexture(source, &format, nullptr, &sw, &sh) != 0) return false;
    void* from = nullptr;
    int fromPitch = 0;
    // The lock is used for reading here, which works because the software renderer hands out the
    // texture's real pixels. The surfaces made below wrap that memory without copying it.
    if (SDL_LockTexture(source, nullptr, &from, &fromPitch) != 0) return false;
    void* to = nullptr;
    int toPitch = 0;
    const SDL_Rect whole{0, 0, w, h};
    if (SDL_LockTexture(target, &whole, &to, &toPitch) != 0) {
        SDL_UnlockTexture(source);
        return false;
    }
    SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(from, sw, sh, 32, fromPitch, format);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(to, w, h, 32, toPitch, format);
    bool ok = in != nullptr && out != nullptr;
    if (ok) {
        SDL_Rect part = src;
        SDL_Rect dst = whole;
        // The same filter SDL applies to a scaled copy, so a picture looks as it did.
        ok = SDL_SoftStretchLinear(in, &part, out, &dst) == 0;
        // Mirrored before the spans are measured, so that they describe the pixels as they will be
        // drawn.
        if (ok) mirror(static_cast<Uint8*>(to), toPitch, w, h, flip);
        spans.clear();
        if (ok && format == SDL_PIXELFORMAT_ARGB8888) spans = rowSpans(static_cast<const Uint8*>(to), toPitch, w, h);
    }
    // These surfaces do not own their pixels, so freeing them leaves the textures' memory alone; a
    // null one is ignored.
    SDL_FreeSurface(in);
    SDL_FreeSurface(out);
    SDL_UnlockTexture(target);
    SDL_UnlockTexture(source);
    return ok;
}

ScaledCopy ScaledPictures::get(SDL_Texture* source, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, uint64_t frame) {
    if (source == nullptr || !serves(w, h)) return {};
    if (src.w == w && src.h == h && flip == SDL_FLIP_NONE) return {source, src, std::nullopt};
    std::vector<Copy>& copies = copies_[source];
    auto found = std::find_if(copies.begin(), copies.end(), [&](const Copy& c) { return c.is(src, w, h, flip); });
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return {};
    // Only records without a texture are pruned here, and only when the same picture meets a new
    // size: one last used at frame 100 survives frame 220 and goes at 221.
    if (found == copies.end()) {
        // Met for the first time: scaled into the working texture, remembered without a texture.
        // Sizes met once a while ago are forgotten, so a growing picture leaves no lasting trail.
        std::erase_if(copies, [frame](const Copy& c) { return c.texture == nullptr && c.lastUse + kRememberFrames < frame; });
        // Recorded before scaling, so even after a failure the next request tries for a texture of
        // its own.
        copies.push_back(Copy{src, w, h, flip, nullptr, frame, {}});
        SDL_Texture* t = working(format, w, h);
        if (t == nullptr || !scaleInto(t, source, src, w, h, flip, workingSpans_)) return {};
        // Texture and spans are both shared: the caller must be done with them before another
        // first-time size is requested. The rectangle matters, since the working texture may be
        // larger than the copy.
        return {t, SDL_Rect{0, 0, w, h}, std::nullopt, spansOf(workingSpans_)};
    }
    found->lastUse = frame;
    if (found->texture != nullptr) return {found->texture, SDL_Rect{0, 0, w, h}, std::nullopt, spansOf(found->spans)};
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    std::vector<RowSpan> spans;
    if (t == nullptr || !scaleInto(t, source, src, w, h, flip, spans)) {
        if (t != nullptr) SDL_DestroyTexture(t);
        return {};
    }
    found->texture = t;
    found->spans = std::move(spans);
    // Taken before the loop, because erasing an older copy shifts the elements and leaves `found`
    // unusable.
    const RowSpan* made = spansOf(found->spans);
    for (;;) {
        size_t kept = 0, bytes = 0;
        for (const Copy& c : copies) {
            if (c.texture == nullptr) continue;
            ++kept;
            bytes += static_cast<size_t>(c.w) * static_cast<size_t>(c.h) * 4;
        }
        // Two copies of 1024 x 768 take 3 MiB each and just fit the 6 MiB; a third pushes out the
        // oldest. A single copy above the budget stays.
        if (kept <= kPerPicture && (bytes <= kBytesPerPicture || kept <= 1)) break;
        auto oldest = copies.end();
        for (auto c = copies.begin(); c != copies.end(); ++c) {
            // The copy just made is left out, so the texture about to be returned is not
            // destroyed.
            if (c->texture != nullptr && c->texture != t && (oldest == copies.end() || c->lastUse < oldest->lastUse)) oldest = c;
        }
        if (oldest == copies.end()) break;
        // Drawn later in this frame's queue? SDL flushes the queue before a texture it uses goes.
        SDL_DestroyTexture(oldest->texture);
        copies.erase(oldest);  // moves the others: their spans stay where they are
    }
    return {t, SDL_Rect{0, 0, w, h}, std::nullopt, made};
}

bool ScaledPictures::kept(SDL_Texture* source, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) const {
    if (source == nullptr || !serves(w, h) || (src.w == w && src.h == h && flip == SDL_FLIP_NONE)) return true;
    const auto it = copies_.find(source);
    if (it == copies_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Copy& c) { return c.texture != nullptr && c.is(src, w, h, flip); });
}

void ScaledPictures::makeAhead(SDL_Texture* source, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip, uint64_t frame) {
    if (kept(source, src, w, h, flip)) return;
    std::vector<Copy>& copies = copies_[source];
    // Without this record get() would take the size as new, fill the working texture and keep
    // nothing.
    if (std::none_of(copies.begin(), copies.end(), [&](const Copy& c) { return c.is(src, w, h, flip); })) {
        copies.push_back(Copy{src, w, h, flip, nullptr, frame, {}});
    }
    get(source, src, w, h, flip, frame);  // met again: a texture of its own
}

void ScaledPictures::forget(SDL_Texture* source) {
    auto found = copies_.find(source);
    if (found == copies_.end()) return;
    for (Copy& c : found->second) {
        if (c.texture != nullptr) SDL_DestroyTexture(c.texture);
    }
    copies_.erase(found);
}

void ScaledPictures::releaseUnused(uint64_t frame, uint64_t maxAge) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        std::erase_if(it->second, [&](Copy& c) {
            // The ages are unsigned: a lastUse after `frame` would wrap to a huge age, hence the
            // second test. With frame 500 and maxAge 120, a copy used at 380 stays and one used at
            // 379 goes.
            if (frame - c.lastUse <= maxAge || c.lastUse > frame) return false;
            if (c.texture != nullptr) SDL_DestroyTexture(c.texture);
            return true;
        });
        it = it->second.empty() ? copies_.erase(it) : std::next(it);
    }
}

size_t ScaledPictures::keptCount() const {
    size_t n = 0;
    for (const auto& [source, copies] : copies_) {
        for (const Copy& c : copies) n += c.texture != nullptr ? 1 : 0;
    }
    return n;
}

}  // namespace engine::sdl
