// Upright quads as picture copies, other triangles split into small pieces.
#include "engine/sdl/SoftwareGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Six vertices as the draw list writes a quad: bottom-left, bottom-right, top-right, then
// bottom-left, top-right, top-left. True when they make an upright rectangle with the picture
// upright in it (mirrored is fine) and one colour; fills the copy's rectangles and flip.
bool uprightQuad(const SDL_Vertex* v, int texW, int texH, SDL_Rect& src, SDL_FRect& dst, SDL_RendererFlip& flip) {
    const SDL_Vertex &bl = v[0], &br = v[1], &tr = v[2], &tl = v[5];
    auto samePoint = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
               a.tex_coord.y == b.tex_coord.y;
    };
    if (!samePoint(v[3], bl) || !samePoint(v[4], tr)) return false;
    if (bl.position.y != br.position.y || tl.position.y != tr.position.y || bl.position.x != tl.position.x ||
        br.position.x != tr.position.x)
        return false;
    if (bl.tex_coord.y != br.tex_coord.y || tl.tex_coord.y != tr.tex_coord.y || bl.tex_coord.x != tl.tex_coord.x ||
        br.tex_coord.x != tr.tex_coord.x)
        return false;
    for (int i = 1; i < 6; ++i) {
        if (!sameColor(v[i].color, v[0].color)) return false;
    }
    const float dx = br.position.x - bl.position.x, dy = tl.position.y - bl.position.y;
    const float du = br.tex_coord.x - bl.tex_coord.x, dv = tl.tex_coord.y - bl.tex_coord.y;
    if (dx == 0 || dy == 0 || du == 0 || dv == 0) return false;
    dst = {std::min(bl.position.x, br.position.x), std::min(bl.position.y, tl.position.y), std::fabs(dx), std::fabs(dy)};
    const float u0 = std::min(bl.tex_coord.x, br.tex_coord.x), v0 = std::min(bl.tex_coord.y, tl.tex_coord.y);
    src.x = static_cast<int>(std::lround(u0 * static_cast<float>(texW)));
    src.y = static_cast<int>(std::lround(v0 * static_cast<float>(texH)));
    src.w = std::max(1, static_cast<int>(std::lround(std::fabs(du) * static_cast<float>(texW))));
    src.h = std::max(1, static_cast<int>(std::lround(std::fabs(dv) * static_cast<float>(texH))));
    int f = SDL_FLIP_NONE;
    if ((dx > 0) != (du > 0)) f |= SDL_FLIP_HORIZONTAL;
    if ((dy > 0) != (dv > 0)) f |= SDL_FLIP_VERTICAL;
    flip = static_cast<SDL_RendererFlip>(f);
    return true;
}

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// The picture is mapped linearly over a triangle, so its four halves-of-edges pieces show
// exactly the same.
void split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out, int depth) {
    const float w = std::max({a.position.x, b.position.x, c.position.x}) - std::min({a.position.x, b.position.x, c.position.x});
    const float h = std::max({a.position.y, b.position.y, c.position.y}) - std::min({a.position.y, b.position.y, c.position.y});
    if ((w <= kSoftwareTriangleSide && h <= kSoftwareTriangleSide) || depth >= 8) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        // A hundredth of a pixel off keeps two pieces from forming an upright rectangle, which
        // SDL would copy wrongly when the picture lies turned in it.
        out[out.size() - 3].position.x += 0.01f;
        return;
    }
    const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    split(a, ab, ca, out, depth + 1);
    split(ab, b, bc, out, depth + 1);
    split(ca, bc, c, out, depth + 1);
    split(ab, bc, ca, out, depth + 1);
}

// The draw list's quad (bottom-left, bottom-right, top-right, bottom-left, top-right, top-left)
// of one colour, its corners moved to the whole pixels SDL would draw them at, so that its pieces
// are the same shape wherever it is drawn whole pixels away. False for other triangles.
bool wholePixelQuad(const SDL_Vertex* v, SDL_Vertex* out) {
    auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
               a.tex_coord.y == b.tex_coord.y;
    };
    if (!same(v[3], v[0]) || !same(v[4], v[2])) return false;
    for (int i = 1; i < 6; ++i) {
        if (!sameColor(v[i].color, v[0].color)) return false;
    }
    for (int i = 0; i < 6; ++i) {
        out[i] = v[i];
        out[i].position = {std::trunc(v[i].position.x), std::trunc(v[i].position.y)};
    }
    return true;
}

}  // namespace

void splitForSoftware(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out) {
    split(a, b, c, out, 0);
}

int drawSoftwareTriangles(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                          const std::vector<SDL_Vertex>& vertices, std::vector<SDL_Vertex>& scratch,
                          CopyScaler* scaler, std::vector<SDL_Rect>* cutCopies) {
    int calls = 0;
    int texW = 0, texH = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH) != 0) return 0;
    SDL_SetTextureBlendMode(texture, blend);
    scratch.clear();
    auto flushTriangles = [&] {
        if (scratch.empty()) return;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderGeometry(renderer, texture, scratch.data(), static_cast<int>(scratch.size()), nullptr, 0);
        ++calls;
        scratch.clear();
    };
    const size_t n = vertices.size() - vertices.size() % 3;
    std::vector<SDL_Vertex> turned;  // one turned quad's pieces
    size_t i = 0;
    while (i < n) {
        SDL_Rect src;
        SDL_FRect dst;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        if (i + 6 <= n && uprightQuad(&vertices[i], texW, texH, src, dst, flip)) {
            // SDL copies to whole pixels, cut towards zero.
            const SDL_Rect px{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
            const bool served = scaler != nullptr && scaler->serves(px.w, px.h);
            if (cutCopies != nullptr) {
                // Only a plain 1:1 copy clips exactly; a one-pixel picture (one colour stretched)
                // looks the same however it is cut.
                const bool uniform = texW == 1 && texH == 1;
                if (!uniform && !served && (flip != SDL_FLIP_NONE || px.w != src.w || px.h != src.h)) {
                    cutCopies->push_back({px.x - 1, px.y - 1, px.w + 3, px.h + 3});
                }
                if (served) scaler->ahead(src, px.w, px.h, flip);
                i += 6;
                continue;
            }
            flushTriangles();  // keep the drawing order
            const SDL_Color c = vertices[i].color;
            const ScaledCopy copy = served ? scaler->scaled(texture, src, px.w, px.h, flip) : ScaledCopy{};
            if (copy.fill) {
                const SDL_Color f = *copy.fill;
                const auto mod = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); };
                const Uint8 alpha = mod(f.a, c.a);
                SDL_SetRenderDrawBlendMode(renderer, blend == SDL_BLENDMODE_NONE && alpha == 255 ? SDL_BLENDMODE_NONE : blend);
                SDL_SetRenderDrawColor(renderer, mod(f.r, c.r), mod(f.g, c.g), mod(f.b, c.b), alpha);
                SDL_RenderFillRect(renderer, &px);
            } else if (copy.texture != nullptr && scaler->drawCopy(copy, px, blend, c)) {
                // drawn straight into the output
            } else if (copy.texture != nullptr) {
                SDL_SetTextureBlendMode(copy.texture, blend);
                SDL_SetTextureColorMod(copy.texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(copy.texture, c.a);
                SDL_RenderCopy(renderer, copy.texture, &copy.part, &px);
                if (copy.texture != texture) {
                    SDL_SetTextureColorMod(copy.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(copy.texture, 255);
                }
            } else {
                SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(texture, c.a);
                SDL_RenderCopyExF(renderer, texture, &src, &dst, 0.0, nullptr, flip);
            }
            ++calls;
            i += 6;
            continue;
        }
        SDL_Vertex quad[6];
        if (cutCopies == nullptr && i + 6 <= n && wholePixelQuad(&vertices[i], quad)) {
            const size_t first = scratch.size();
            split(quad[0], quad[1], quad[2], scratch, 0);
            split(quad[3], quad[4], quad[5], scratch, 0);
            if (scaler != nullptr) {
                turned.assign(scratch.begin() + static_cast<std::ptrdiff_t>(first), scratch.end());
                scratch.resize(first);
                flushTriangles();  // keep the drawing order
                if (scaler->drawTurned(texture, quad, turned, blend)) {
                    ++calls;
                } else {
                    scratch = turned;
                }
            }
            i += 6;
            continue;
        }
        if (cutCopies == nullptr) split(vertices[i], vertices[i + 1], vertices[i + 2], scratch, 0);
        i += 3;
    }
    flushTriangles();
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return calls;
}

}  // namespace engine::sdl
