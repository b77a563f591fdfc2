// Finding a picture's visible rectangle, and cutting quads to it by their own affine mapping.
#include "engine/sdl/QuadTrim.h"

#include <algorithm>

namespace engine::sdl {

VisibleArea findVisibleArea(SDL_Surface* argb) {
    VisibleArea area;
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24U) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
        area.empty = true;
        return area;
    }
    // One texel more on each side keeps the soft edge that filtering draws around the pixels.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(argb->w - 1, x1 + 1);
    y1 = std::min(argb->h - 1, y1 + 1);
    const double kept = static_cast<double>(x1 - x0 + 1) * (y1 - y0 + 1) / (static_cast<double>(argb->w) * argb->h);
    if (kept > 0.9) return area;  // not worth the arithmetic
    const auto w = static_cast<float>(argb->w), h = static_cast<float>(argb->h);
    area.trim = UvRect{static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1 + 1) / w,
                       static_cast<float>(y1 + 1) / h};
    return area;
}

namespace {

bool same(const Vertex& a, const Vertex& b) { return a.position == b.position && a.uv == b.uv && a.color == b.color; }

}  // namespace

TrimResult trimQuad(Vertex q[6], const UvRect& vis) {
    const Vertex bl = q[0], br = q[1], tr = q[2], tl = q[5];
    if (!same(q[3], bl) || !same(q[4], tr)) return TrimResult::Unchanged;
    if (!(bl.color == br.color && bl.color == tr.color && bl.color == tl.color)) return TrimResult::Unchanged;
    // Upright in the picture: u changes only along the bottom edge, v only along the left edge.
    if (bl.uv.y != br.uv.y || tl.uv.y != tr.uv.y || bl.uv.x != tl.uv.x || br.uv.x != tr.uv.x) return TrimResult::Unchanged;
    const float ua = bl.uv.x, ub = br.uv.x, va = bl.uv.y, vb = tl.uv.y;
    if (ua == ub || va == vb) return TrimResult::Unchanged;
    if (std::max(ua, ub) <= vis.u0 || std::min(ua, ub) >= vis.u1 || std::max(va, vb) <= vis.v0 || std::min(va, vb) >= vis.v1) {
        return TrimResult::Invisible;
    }
    const float ua2 = std::clamp(ua, vis.u0, vis.u1), ub2 = std::clamp(ub, vis.u0, vis.u1);
    const float va2 = std::clamp(va, vis.v0, vis.v1), vb2 = std::clamp(vb, vis.v0, vis.v1);
    if (ua2 == ua && ub2 == ub && va2 == va && vb2 == vb) return TrimResult::Unchanged;
    // The quad maps texture coordinates to positions linearly: P(s, t) = bl + s (br - bl) + t (tl - bl).
    const float s0 = (ua2 - ua) / (ub - ua), s1 = (ub2 - ua) / (ub - ua);
    const float t0 = (va2 - va) / (vb - va), t1 = (vb2 - va) / (vb - va);
    const Vec2 across = br.position - bl.position, up = tl.position - bl.position;
    auto at = [&](float s, float t) { return bl.position + across * s + up * t; };
    const Vertex nbl{at(s0, t0), {ua2, va2}, bl.color};
    const Vertex nbr{at(s1, t0), {ub2, va2}, bl.color};
    const Vertex ntr{at(s1, t1), {ub2, vb2}, bl.color};
    const Vertex ntl{at(s0, t1), {ua2, vb2}, bl.color};
    q[0] = nbl;
    q[1] = nbr;
    q[2] = ntr;
    q[3] = nbl;
    q[4] = ntr;
    q[5] = ntl;
    return TrimResult::Trimmed;
}

}  // namespace engine::sdl
