// Progress bars: the part of the sprite's picture that the percentage uncovers, as a bar that
// grows from the midpoint or as a clockwise sweep from 12 o'clock around it.
#include "engine/ProgressBar.h"

#include "engine/DrawList.h"
#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// Where a point given in fractions of the content (0..1, y up) lands in the picture and on screen.
struct Mapper {
    AffineTransform world;
    Size size;
    Rect uv;  // the sprite's part of the picture, v running down
    bool flipX, flipY;
    Color4B color;

    Vertex at(Vec2 f) const {
        const float u = flipX ? 1.0f - f.x : f.x;
        const float v = flipY ? f.y : 1.0f - f.y;
        return {world.apply({f.x * size.width, f.y * size.height}),
                {uv.origin.x + u * uv.size.width, uv.origin.y + v * uv.size.height},
                color};
    }
};

// Clockwise angle from straight up, in [0, 2 pi).
float clockAngle(Vec2 d) {
    float a = std::atan2(d.x, d.y);
    if (a < 0.0f) a += 2.0f * std::numbers::pi_v<float>;
    return a;
}

// Where a ray from m (inside the unit square) leaves the square.
Vec2 exitPoint(Vec2 m, float angle) {
    const Vec2 d{std::sin(angle), std::cos(angle)};
    float t = std::numeric_limits<float>::infinity();
    if (d.x > 1e-6f) t = std::min(t, (1.0f - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    if (!std::isfinite(t)) t = 0.0f;
    return {std::clamp(m.x + d.x * t, 0.0f, 1.0f), std::clamp(m.y + d.y * t, 0.0f, 1.0f)};
}

}  // namespace

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<ProgressBar> ProgressBar::createBar(const std::string& picture, Vec2 midpoint, Vec2 changeRate,
                                                    float percent) {
    auto bar = create(Sprite::create(picture));
    bar->setType(Type::Bar);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(changeRate);
    bar->setPercentage(percent);
    return bar;
}

std::shared_ptr<ProgressBar> ProgressBar::create(std::shared_ptr<Sprite> sprite) {
    auto bar = std::make_shared<ProgressBar>();
    bar->setSprite(std::move(sprite));
    return bar;
}

void ProgressBar::setPercentage(float p) { percentage_ = p >= 0.0f ? std::min(p, 100.0f) : 0.0f; }

void ProgressBar::setSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    setContentSize(sprite_ ? sprite_->contentSize() : Size{});
}

std::string ProgressBar::picture() const { return sprite_ ? sprite_->picture() : std::string(); }

void ProgressBar::draw(DrawList& list, const AffineTransform& world) {
    if (!sprite_ || percentage_ <= 0.0f) return;
    const SpriteFrame& frame = sprite_->spriteFrame();
    const PictureInfo& pic = engine::assets().picture(frame.picture);
    Rect uv{0, 0, 1, 1};
    if (frame.rect.size.width > 0.0f && frame.rect.size.height > 0.0f && pic.size.width > 0.0f && pic.size.height > 0.0f) {
        uv = {frame.rect.origin.x / pic.size.width, frame.rect.origin.y / pic.size.height,
              frame.rect.size.width / pic.size.width, frame.rect.size.height / pic.size.height};
    }
    const Color3B a = color();
    const Color3B b = sprite_->color();
    const auto alpha = static_cast<uint8_t>(opacity() * sprite_->opacity() / 255);
    const Mapper map{world, contentSize(), uv, sprite_->isFlippedX(), sprite_->isFlippedY(),
                     {static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                      static_cast<uint8_t>(a.b * b.b / 255), alpha}};
    const float p = percentage_ / 100.0f;
    const Vec2 mid{std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(midpoint_.y, 0.0f, 1.0f)};
    std::vector<Vertex> v;

    if (type_ == Type::Bar) {
        // Along an axis that changes, the shown part is p of the whole, placed so that it grows out of the midpoint.
        const float rx = std::clamp(changeRate_.x, 0.0f, 1.0f);
        const float ry = std::clamp(changeRate_.y, 0.0f, 1.0f);
        const float w = 1.0f - rx * (1.0f - p);
        const float h = 1.0f - ry * (1.0f - p);
        const float x0 = mid.x * (1.0f - w);
        const float y0 = mid.y * (1.0f - h);
        const Vertex bl = map.at({x0, y0}), br = map.at({x0 + w, y0}), tr = map.at({x0 + w, y0 + h}), tl = map.at({x0, y0 + h});
        v = {bl, br, tr, bl, tr, tl};
    } else {
        // A fan around the midpoint: from 12 o'clock, through every corner the sweep has passed, to its end.
        const float sweep = p * 2.0f * std::numbers::pi_v<float>;
        std::vector<Vec2> rim{exitPoint(mid, 0.0f)};
        std::array<std::pair<float, Vec2>, 4> corners{};
        const std::array<Vec2, 4> square{Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}};
        for (size_t i = 0; i < 4; ++i) corners[i] = {clockAngle(square[i] - mid), square[i]};
        std::sort(corners.begin(), corners.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        for (const auto& [angle, corner] : corners) {
            // A corner exactly at the sweep's end is the end point itself, added below.
            if (angle > 0.0f && angle < sweep - 1e-5f) rim.push_back(corner);
        }
        rim.push_back(p >= 1.0f ? rim.front() : exitPoint(mid, sweep));
        const Vertex centre = map.at(mid);
        for (size_t i = 0; i + 1 < rim.size(); ++i) v.insert(v.end(), {centre, map.at(rim[i]), map.at(rim[i + 1])});
    }
    list.addTriangles(pic.id, v);
}

}  // namespace engine
