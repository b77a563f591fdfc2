// Command by command: two lists draw a pixel the same way when every command that touches it is
// the same on both sides, in the same place in the order, under the same clip.
#include "engine/FrameDiff.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

namespace {

bool sameVertex(const Vertex& a, const Vertex& b) { return a.position == b.position && a.uv == b.uv && a.color == b.color; }

bool sameVertices(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb) {
    if (ca.vertexCount != cb.vertexCount) return false;
    const std::vector<Vertex>& va = a.vertices();
    const std::vector<Vertex>& vb = b.vertices();
    if (ca.firstVertex + static_cast<uint64_t>(ca.vertexCount) > va.size() ||
        cb.firstVertex + static_cast<uint64_t>(cb.vertexCount) > vb.size())
        return false;
    return std::equal(va.begin() + ca.firstVertex, va.begin() + ca.firstVertex + ca.vertexCount, vb.begin() + cb.firstVertex,
                      sameVertex);
}

bool sameCommand(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb) {
    if (ca.kind != cb.kind) return false;
    switch (ca.kind) {
        case DrawCommand::Kind::Triangles:
            return ca.texture == cb.texture && ca.additive == cb.additive && sameVertices(a, ca, b, cb);
        case DrawCommand::Kind::Text:
            return ca.text == cb.text && ca.style == cb.style && ca.opacity == cb.opacity && sameVertices(a, ca, b, cb);
        case DrawCommand::Kind::FillRect: return ca.rect == cb.rect && ca.color == cb.color;
        case DrawCommand::Kind::PushClip: return ca.rect == cb.rect;
        case DrawCommand::Kind::PopClip: return true;
    }
    return false;
}

// A growing rectangle; empty until the first area is added.
struct Bounds {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void add(float ax0, float ay0, float ax1, float ay1) {
        if (!any) {
            x0 = ax0, y0 = ay0, x1 = ax1, y1 = ay1;
            any = true;
            return;
        }
        x0 = std::min(x0, ax0), y0 = std::min(y0, ay0), x1 = std::max(x1, ax1), y1 = std::max(y1, ay1);
    }
    void add(const Bounds& o) {
        if (o.any) add(o.x0, o.y0, o.x1, o.y1);
    }
};

// The clips in force while walking one list: each entry is the intersection with the one below.
class ClipStack {
public:
    void apply(const DrawCommand& c) {
        if (c.kind == DrawCommand::Kind::PushClip) {
            Bounds r;
            r.add(c.rect.minX(), c.rect.minY(), c.rect.maxX(), c.rect.maxY());
            if (!stack_.empty()) {
                const Bounds& top = stack_.back();
                r.x0 = std::max(r.x0, top.x0), r.y0 = std::max(r.y0, top.y0);
                r.x1 = std::min(r.x1, top.x1), r.y1 = std::min(r.y1, top.y1);
            }
            stack_.push_back(r);
        } else if (c.kind == DrawCommand::Kind::PopClip && !stack_.empty()) {
            stack_.pop_back();
        }
    }
    bool same(const ClipStack& o) const {
        if (stack_.empty() || o.stack_.empty()) return stack_.empty() == o.stack_.empty();
        const Bounds &a = stack_.back(), &b = o.stack_.back();
        return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
    }
    // The area inside the current clip.
    Bounds cut(Bounds area) const {
        if (!area.any || stack_.empty()) return area;
        const Bounds& c = stack_.back();
        area.x0 = std::max(area.x0, c.x0), area.y0 = std::max(area.y0, c.y0);
        area.x1 = std::min(area.x1, c.x1), area.y1 = std::min(area.y1, c.y1);
        if (area.x0 > area.x1 || area.y0 > area.y1) area.any = false;
        return area;
    }

private:
    std::vector<Bounds> stack_;
};

// Where a command draws, before clipping.
Bounds areaOf(const DrawList& list, const DrawCommand& c) {
    Bounds b;
    switch (c.kind) {
        case DrawCommand::Kind::Triangles:
        case DrawCommand::Kind::Text: {
            const std::vector<Vertex>& v = list.vertices();
            if (c.firstVertex + static_cast<uint64_t>(c.vertexCount) > v.size()) break;
            for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
                b.add(v[i].position.x, v[i].position.y, v[i].position.x, v[i].position.y);
            }
            break;
        }
        case DrawCommand::Kind::FillRect: b.add(c.rect.minX(), c.rect.minY(), c.rect.maxX(), c.rect.maxY()); break;
        case DrawCommand::Kind::PushClip:
        case DrawCommand::Kind::PopClip: break;
    }
    return b;
}

// Walks both lists side by side and hands every area drawn differently to `add`.
bool opaqueColours(const DrawList& list, const DrawCommand& c) {
    const std::vector<Vertex>& v = list.vertices();
    for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
        if (v[i].color.a != 255) return false;
    }
    return true;
}

// Two triangle commands that differ only in some of their quads (one of several bees of the same
// picture moved): the changed quads, old and new, are all that is drawn differently. A backend
// draws each quad on its own (whatever its neighbours), and the command's blending follows from
// its colours being opaque, so that must not change. False when the commands differ otherwise.
bool changedQuads(const DrawList& before, const DrawCommand& a, const DrawList& after, const DrawCommand& b,
                  const ClipStack& clipA, const ClipStack& clipB, const std::function<void(const Bounds&)>& add) {
    if (a.kind != DrawCommand::Kind::Triangles || b.kind != DrawCommand::Kind::Triangles || a.texture != b.texture ||
        a.additive != b.additive || a.vertexCount != b.vertexCount || !clipA.same(clipB))
        return false;
    const std::vector<Vertex>& va = before.vertices();
    const std::vector<Vertex>& vb = after.vertices();
    if (a.firstVertex + static_cast<uint64_t>(a.vertexCount) > va.size() || b.firstVertex + static_cast<uint64_t>(b.vertexCount) > vb.size())
        return false;
    if (opaqueColours(before, a) != opaqueColours(after, b)) return false;
    for (uint32_t g = 0; g < a.vertexCount; g += 6) {
        const uint32_t n = std::min<uint32_t>(6, a.vertexCount - g);
        const Vertex* pa = va.data() + a.firstVertex + g;
        const Vertex* pb = vb.data() + b.firstVertex + g;
        if (std::equal(pa, pa + n, pb, sameVertex)) continue;
        Bounds ba, bb;
        for (uint32_t k = 0; k < n; ++k) {
            ba.add(pa[k].position.x, pa[k].position.y, pa[k].position.x, pa[k].position.y);
            bb.add(pb[k].position.x, pb[k].position.y, pb[k].position.x, pb[k].position.y);
        }
        add(clipA.cut(ba));
        add(clipB.cut(bb));
    }
    return true;
}

bool forEachChange(const DrawList& before, const DrawList& after, const std::function<void(const Bounds&)>& add) {
    const std::vector<DrawCommand>& ca = before.commands();
    const std::vector<DrawCommand>& cb = after.commands();
    ClipStack clipA, clipB;
    bool differs = false;
    const size_t n = std::max(ca.size(), cb.size());
    for (size_t i = 0; i < n; ++i) {
        const DrawCommand* a = i < ca.size() ? &ca[i] : nullptr;
        const DrawCommand* b = i < cb.size() ? &cb[i] : nullptr;
        if (a != nullptr) clipA.apply(*a);
        if (b != nullptr) clipB.apply(*b);
        if (a != nullptr && b != nullptr && clipA.same(clipB) && sameCommand(before, *a, after, *b)) continue;
        differs = true;
        if (a != nullptr && b != nullptr && changedQuads(before, *a, after, *b, clipA, clipB, add)) continue;
        if (a != nullptr) add(clipA.cut(areaOf(before, *a)));
        if (b != nullptr) add(clipB.cut(areaOf(after, *b)));
    }
    return differs;
}

float sizeOf(const Bounds& b) { return (b.x1 - b.x0) * (b.y1 - b.y0); }

Bounds joined(const Bounds& a, const Bounds& b) {
    Bounds j = a;
    j.add(b);
    return j;
}

Rect toRect(const Bounds& b) { return Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }

}  // namespace

bool sameFrame(const DrawList& a, const DrawList& b) {
    const std::vector<DrawCommand>& ca = a.commands();
    const std::vector<DrawCommand>& cb = b.commands();
    if (ca.size() != cb.size()) return false;
    for (size_t i = 0; i < ca.size(); ++i) {
        if (!sameCommand(a, ca[i], b, cb[i])) return false;
    }
    return true;
}

std::optional<Rect> changedRegion(const DrawList& before, const DrawList& after) {
    Bounds changed;
    if (!forEachChange(before, after, [&](const Bounds& b) { changed.add(b); })) return std::nullopt;
    if (!changed.any) return Rect{0, 0, 0, 0};
    return toRect(changed);
}

std::vector<Rect> changedRects(const DrawList& before, const DrawList& after, size_t most) {
    std::vector<Bounds> rects;
    forEachChange(before, after, [&](const Bounds& b) {
        if (b.any) rects.push_back(b);
    });
    most = std::max<size_t>(most, 1);
    // Join the pair whose joined rectangle adds the least area not in either, while that is
    // little (they overlap or nearly touch) or while there are too many rectangles.
    constexpr float kSlack = 32.0f * 32.0f;
    while (rects.size() > 1) {
        size_t bi = 0, bj = 1;
        float best = sizeOf(joined(rects[0], rects[1])) - sizeOf(rects[0]) - sizeOf(rects[1]);
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const float extra = sizeOf(joined(rects[i], rects[j])) - sizeOf(rects[i]) - sizeOf(rects[j]);
                if (extra < best) best = extra, bi = i, bj = j;
            }
        }
        if (best > kSlack && rects.size() <= most) break;
        rects[bi] = joined(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    std::vector<Rect> out;
    out.reserve(rects.size());
    for (const Bounds& b : rects) out.push_back(toRect(b));
    return out;
}

}  // namespace engine
