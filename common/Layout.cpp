/*
 * Derives scale factors and positions from the window size, read afresh on each call, so a resize
 * shows in the next result but does not move sprites already placed. The design size is 1024 x 768
 * in landscape and 768 x 1024 in portrait.
 */
#include "common/Layout.h"

#include "common/Session.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

engine::Size winSize() { return engine::director().visibleSize(); }

float designScaleX() {
    const engine::Size s = winSize();
    return s.width < s.height ? s.width / 768.0f : s.width / 1024.0f;
}

float designScaleY() {
    const engine::Size s = winSize();
    // Both factors use strict tests, so a square window divides by 1024 on both axes: 768 x 768
    // gives 0.75 and 0.75.
    return s.width > s.height ? s.height / 768.0f : s.height / 1024.0f;
}

float designScale() { return (designScaleX() + designScaleY()) / 2.0f; }

engine::Vec2 winCenter() {
    const engine::Size s = winSize();
    return {s.width / 2.0f, s.height / 2.0f};
}

engine::Vec2 designPoint(float x, float y) { return {x * designScaleX(), y * designScaleY()}; }

engine::Vec2 plainScale() { return {designScaleX(), designScaleY()}; }

engine::Vec2 narrowScale() { return {designScaleX() * session().spriteScaleX, designScaleY()}; }

std::shared_ptr<engine::Sprite> spriteAt(const std::string& picture, engine::Vec2 designPos, engine::Vec2 scale) {
    auto sprite = engine::Sprite::create(picture);
    // Only the position is converted from design units; the scale is applied as given, so it must
    // already include the window factors.
    sprite->setPosition(designPoint(designPos.x, designPos.y));
    sprite->setScale(scale.x, scale.y);
    return sprite;
}
