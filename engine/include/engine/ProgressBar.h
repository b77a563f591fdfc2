// ProgressBar: shows part of a sprite's picture by a percentage 0..100, as a bar growing from a
// midpoint or as a radial sweep (clockwise from 12 o'clock).
#pragma once

#include "engine/Sprite.h"

namespace engine {

class ProgressBar : public Node {
public:
    enum class Type { Bar, Radial };
    /// A progress bar showing the sprite's picture; starts at 0 % of type Radial.
    static std::shared_ptr<ProgressBar> create(std::shared_ptr<Sprite> sprite);
    /// A bar of the picture growing from `midpoint` along `changeRate`, showing `percent` (0..100).
    static std::shared_ptr<ProgressBar> createBar(const std::string& picture, Vec2 midpoint, Vec2 changeRate, float percent);
    ProgressBar();
    const char* className() const override { return "ProgressBar"; }

    void setType(Type t) { type_ = t; }
    Type type() const { return type_; }
    /// Percentage shown, clamped to 0..100.
    void setPercentage(float p);
    float percentage() const { return percentage_; }
    /// Bar: where the bar grows from, 0..1 on each axis (radial: the sweep's centre).
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 midpoint() const { return midpoint_; }
    /// Bar: which axes grow with the percentage, e.g. (0, 1) = vertical only.
    void setBarChangeRate(Vec2 r) { changeRate_ = r; }
    Vec2 barChangeRate() const { return changeRate_; }
    /// Replaces the sprite (allowed while a progress action runs; the percentage stays).
    void setSprite(std::shared_ptr<Sprite> sprite);
    Sprite* sprite() const { return sprite_.get(); }
    std::string picture() const override;
    void draw(DrawList& list, const AffineTransform& world) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0.0f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1.0f, 1.0f};
};

}  // namespace engine
