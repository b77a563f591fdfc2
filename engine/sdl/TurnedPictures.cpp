// SDL 2.26's software triangle rasterizer (render/software/SDL_triangle.c) step for step, into a
// kept picture: points in half pixels, edge functions stepped per pixel from the pixel centres,
// the top-left rule, texture coordinates from the barycentric weights by integer division.
#include "engine/sdl/TurnedPictures.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine::sdl {

namespace {

// Holds texels in `s` and half pixels relative to the raster's corner in `d`. With corners
// doubled, a pixel's centre is a whole odd number and the edge sums need no fractions.
struct Point {
    int x, y;
};

// Twice the signed area of a, b and c: positive when they run clockwise on the screen, where y
// grows downwards, and zero when they lie on one line. (0,0), (8,0), (0,8) give 64.
int cross(const Point& a, const Point& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// Decides who owns a pixel centre lying exactly on an edge two triangles share. Both walk that
// edge in opposite directions, so one of them says yes and the pixel is neither left out nor
// written twice.
bool topLeft(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

void rasterizeOne(const Uint8* texture, int pitch, int texW, int texH, const SDL_Vertex* v, TurnedRaster& out) {
    Point s[3], d[3];
    for (int k = 0; k < 3; ++k) {
        // As SDL queues a vertex: texel by truncation, the position in whole pixels, doubled.
        s[k] = {static_cast<int>(v[k].tex_coord.x * static_cast<float>(texW)), static_cast<int>(v[k].tex_coord.y * static_cast<float>(texH))};
        d[k] = {(static_cast<int>(v[k].position.x) - out.x) * 2, (static_cast<int>(v[k].position.y) - out.y) * 2};
    }
    int area = cross(d[0], d[1], d[2].x, d[2].y);
    // Corners on one line cover nothing, and `area` is the divisor below.
    if (area == 0) return;
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    SDL_Rect rect{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    {
        // The largest texel is included: SDL moves a corner on it one texel in.
        const int sx0 = std::min({s[0].x, s[1].x, s[2].x}), sx1 = std::max({s[0].x, s[1].x, s[2].x});
        const int sy0 = std::min({s[0].y, s[1].y, s[2].y}), sy1 = std::max({s[0].y, s[1].y, s[2].y});
        for (Point& p : s) {
            // A full-width corner on a 64 texel picture goes from 64 to 63. Corners that all share
            // one texel column or row stay as they are.
            if (sx1 > sx0 && p.x == sx1) --p.x;
            if (sy1 > sy0 && p.y == sy1) --p.y;
        }
    }
    const SDL_Rect box{0, 0, out.w, out.h};
    SDL_Rect inside{};
    // The edge sums start at the first pixel inside the raster, so clipping here also keeps the
    // writes within `out.pixels`.
    if (!SDL_IntersectRect(&rect, &box, &inside)) return;
    const bool clockwise = area > 0;
    area = std::abs(area);
    // One pixel is two half pixels, hence the factor of 2. Stepping right adds stepX to each edge
    // function and stepping down adds stepY, which gives the same values as calling `cross` at
    // every centre.
    int stepX0 = (d[1].y - d[2].y) * 2, stepX1 = (d[2].y - d[0].y) * 2, stepX2 = (d[0].y - d[1].y) * 2;
    int stepY0 = (d[2].x - d[1].x) * 2, stepY1 = (d[0].x - d[2].x) * 2, stepY2 = (d[1].x - d[0].x) * 2;
    const int px = inside.x * 2 + 1, py = inside.y * 2 + 1;  // the centre of the first pixel
    int row0 = cross(d[1], d[2], px, py), row1 = cross(d[2], d[0], px, py), row2 = cross(d[0], d[1], px, py);
    // Anticlockwise corners give negative sums inside the triangle; with all signs turned, one
    // test for zero or more serves both windings.
    if (!clockwise) {
        stepX0 = -stepX0, stepX1 = -stepX1, stepX2 = -stepX2;
        stepY0 = -stepY0, stepY1 = -stepY1, stepY2 = -stepY2;
        row0 = -row0, row1 = -row1, row2 = -row2;
    }
    // For whole numbers, a bias of -1 turns "zero or more" into "above zero". With corners (0,0),
    // (8,0), (0,8), the centre (7,1) has w0 = 0 on the slanting edge, which is not top-left, so
    // the neighbouring triangle draws that pixel.
    const int bias0 = topLeft(d[1], d[2], clockwise) ? 0 : -1;
    const int bias1 = topLeft(d[2], d[0], clockwise) ? 0 : -1;
    const int bias2 = topLeft(d[0], d[1], clockwise) ? 0 : -1;
    const int s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x, s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
    // The three weights add up to `area`, so w2 is replaced by area - w0 - w1 and only two
    // differences are needed. 64 bits are needed: half of a 1000 pixel square has an area of
    // 4,000,000 here, and texel 1000 times that overflows an int.
    const Sint64 baseX = static_cast<Sint64>(s[2].x) * area, baseY = static_cast<Sint64>(s[2].y) * area;
    for (int y = 0; y < inside.h; ++y) {
        int w0 = row0, w1 = row1, w2 = row2;
        Uint32* line = out.pixels.data() + static_cast<size_t>(inside.y + y) * static_cast<size_t>(out.w) + inside.x;
        for (int x = 0; x < inside.w; ++x) {
            if (w0 + bias0 >= 0 && w1 + bias1 >= 0 && w2 + bias2 >= 0) {
                // With weights 16, 40 and 8 of 64 and texel columns 0, 3 and 0, this is 120 / 64,
                // so column 1.
                int tx = static_cast<int>((static_cast<Sint64>(w0) * s20x + static_cast<Sint64>(w1) * s21x + baseX) / area);
                int ty = static_cast<int>((static_cast<Sint64>(w0) * s20y + static_cast<Sint64>(w1) * s21y + baseY) / area);
                // SDL reads wherever that lands; here it stays on the picture.
                tx = std::clamp(tx, 0, texW - 1);
                ty = std::clamp(ty, 0, texH - 1);
                std::memcpy(&line[x], texture + static_cast<ptrdiff_t>(ty) * pitch + static_cast<ptrdiff_t>(tx) * 4, 4);
            }
            w0 += stepX0, w1 += stepX1, w2 += stepX2;
        }
        row0 += stepY0, row1 += stepY1, row2 += stepY2;
    }
}

}  // namespace

void rasterizeTriangles(const Uint8* texture, int pitch, int texW, int texH, const std::vector<SDL_Vertex>& triangles,
                        TurnedRaster& out) {
    // Clears what an earlier use left, since pixels no triangle covers are not written.
    out.pixels.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h), 0u);
    for (size_t i = 0; i + 3 <= triangles.size(); i += 3) rasterizeOne(texture, pitch, texW, texH, &triangles[i], out);
}

// Exact float comparison: a quad whose texture coordinates differ at all gets its own raster.
bool TurnedPictures::Key::operator==(const Key& o) const {
    return std::equal(corners, corners + 8, o.corners) && std::equal(uv, uv + 8, o.uv);
}

// Use the result before the next call: a hit moves the same raster to a new place, and a miss may
// shift or free the vector elements it points into.
const TurnedRaster* TurnedPictures::get(SDL_Texture* texture, const SDL_Vertex* quad, const std::vector<SDL_Vertex>& triangles,
                                        uint64_t frame) {
    if (texture == nullptr || triangles.empty()) return nullptr;
    // Vertices 3 and 4 repeat corners 0 and 2.
    const SDL_Vertex* corner[4] = {&quad[0], &quad[1], &quad[2], &quad[5]};
    int x0 = static_cast<int>(quad[0].position.x), y0 = static_cast<int>(quad[0].position.y);
    for (const SDL_Vertex* c : corner) {
        x0 = std::min(x0, static_cast<int>(c->position.x));
        y0 = std::min(y0, static_cast<int>(c->position.y));
    }
    // Left of or above the origin SDL's truncation rounds towards zero: not the same shape shifted,
    // so made for this place alone and not kept.
    const bool overEdge = quad[0].position.x < 0 || quad[1].position.x < 0 || quad[2].position.x < 0 || quad[5].position.x < 0 ||
                          quad[0].position.y < 0 || quad[1].position.y < 0 || quad[2].position.y < 0 || quad[5].position.y < 0;
    Key key{};
    for (int k = 0; k < 4; ++k) {
        key.corners[2 * k] = static_cast<int>(corner[k]->position.x) - x0;
        key.corners[2 * k + 1] = static_cast<int>(corner[k]->position.y) - y0;
        key.uv[2 * k] = corner[k]->tex_coord.x;
        key.uv[2 * k + 1] = corner[k]->tex_coord.y;
    }
    // This may leave an empty entry when no raster can be made; `releaseUnused` removes it.
    std::vector<Kept>& kept = kept_[texture];
    for (Kept& k : kept) {
        if (overEdge || !(k.key == key)) continue;
        k.lastUse = frame;
        k.raster.x = x0, k.raster.y = y0;
        return &k.raster;
    }
    Uint32 format = 0;
    int access = 0, texW = 0, texH = 0;
    if (SDL_QueryTexture(texture, &format, &access, &texW, &texH) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return nullptr;
    int x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : triangles) {
        x1 = std::max(x1, static_cast<int>(v.position.x));
        y1 = std::max(y1, static_cast<int>(v.position.y));
    }
    TurnedRaster raster;
    raster.x = x0, raster.y = y0, raster.w = x1 - x0, raster.h = y1 - y0;
    const size_t bytes = static_cast<size_t>(raster.w) * static_cast<size_t>(raster.h) * 4;
    // One raster may take a quarter of the budget at most: 1024 x 768 is exactly 3 MiB and still
    // passes. A negative width or height is caught before the wrapped `bytes` matters.
    if (raster.w <= 0 || raster.h <= 0 || bytes > kMostBytes / 4) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    rasterizeTriangles(static_cast<const Uint8*>(pixels), pitch, texW, texH, triangles, raster);
    SDL_UnlockTexture(texture);
    if (overEdge) {
        // Not counted in `bytes_`, and overwritten by the next quad over the edge.
        once_ = std::move(raster);
        return &once_;
    }
    if (kept.size() >= kPerPicture) {
        auto oldest = std::min_element(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
        bytes_ -= oldest->raster.pixels.size() * 4;
        kept.erase(oldest);
    }
    while (bytes_ + bytes > kMostBytes && bytes_ > 0) dropOldest();
    bytes_ += bytes;
    kept.push_back(Kept{key, std::move(raster), frame});
    return &kept.back().raster;
}

void TurnedPictures::dropOldest() {
    std::vector<Kept>* from = nullptr;
    size_t at = 0;
    for (auto& [texture, kept] : kept_) {
        for (size_t i = 0; i < kept.size(); ++i) {
            if (from == nullptr || kept[i].lastUse < (*from)[at].lastUse) from = &kept, at = i;
        }
    }
    // Resetting the count lets the loop in `get` end when nothing is left to drop.
    if (from == nullptr) {
        bytes_ = 0;
        return;
    }
    bytes_ -= (*from)[at].raster.pixels.size() * 4;
    // The map entry stays even when its vector becomes empty, because `get` still holds a
    // reference to one of these vectors.
    from->erase(from->begin() + static_cast<ptrdiff_t>(at));
}

// Rasters are found by the texture's address, so a new texture at the same address would otherwise
// be given the old one's pixels.
void TurnedPictures::forget(SDL_Texture* texture) {
    auto found = kept_.find(texture);
    if (found == kept_.end()) return;
    for (const Kept& k : found->second) bytes_ -= k.raster.pixels.size() * 4;
    kept_.erase(found);
}

void TurnedPictures::releaseUnused(uint64_t frame, uint64_t maxAge) {
    for (auto it = kept_.begin(); it != kept_.end();) {
        std::erase_if(it->second, [&](const Kept& k) {
            // The subtraction is unsigned: a raster last used at 12 seen from frame 10 would look
            // enormously old, so the second test keeps it. An age of exactly `maxAge` is kept too.
            if (frame - k.lastUse <= maxAge || k.lastUse > frame) return false;
            bytes_ -= k.raster.pixels.size() * 4;
            return true;
        });
        it = it->second.empty() ? kept_.erase(it) : std::next(it);
    }
}

size_t TurnedPictures::keptCount() const {
    size_t n = 0;
    for (const auto& [texture, kept] : kept_) n += kept.size();
    return n;
}

}  // namespace engine::sdl
