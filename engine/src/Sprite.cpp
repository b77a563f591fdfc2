/*
 * Shows a picture, or a rectangle cut from one, as a textured quad. The ways of choosing what to
 * show all end in setFrameRect, which derives the texture coordinates and the content size from
 * pictureSize_, so pictureSize_ has to be updated before it is called. draw then takes that
 * content size through the world transform and hands the quad to the draw list.
 */
#include "engine/Sprite.h"

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(const std::string& picture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setPicture(picture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create(const std::string& picture, Rect rect) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setSpriteFrame(SpriteFrame{picture, rect});
    return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setPicture(const std::string& picture) { setSpriteFrame(SpriteFrame{picture, Rect{}}); }

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    Size size{Assets::kPlaceholderSize, Assets::kPlaceholderSize};
    if (Engine::exists()) {
        const PictureInfo& info = assets().picture(frame.picture);
        textureId_ = info.id;
        size = info.size;
    } else {
        log("Sprite \"%s\": no engine is running, showing a placeholder", frame.picture.c_str());
        textureId_ = -1;
    }
    pictureSize_ = size;
    frame_.picture = frame.picture;
    // A rectangle without area stands for the whole picture; setPicture relies on this by passing
    // an empty one.
    const bool whole = frame.rect.size.width <= 0.0f || frame.rect.size.height <= 0.0f;
    setFrameRect(whole ? Rect{0, 0, size.width, size.height} : frame.rect);
}

void Sprite::setFrameRect(Rect rect) {
    frame_.rect = rect;
    uv_ = Rect{0, 0, 1, 1};
    // A 32x32 rectangle at (64, 0) in a 128x64 picture gives uv (0.5, 0, 0.25, 0.5). A picture
    // without size keeps the full 0 to 1 range, which avoids dividing by zero.
    if (pictureSize_.width > 0.0f && pictureSize_.height > 0.0f) {
        uv_ = Rect{rect.origin.x / pictureSize_.width, rect.origin.y / pictureSize_.height, rect.size.width / pictureSize_.width,
                   rect.size.height / pictureSize_.height};
    }
    setContentSize(rect.size);
}

void Sprite::showResolvedPicture(int textureId) {
    const PictureInfo& info = assets().pictureById(textureId);
    textureId_ = info.id;
    pictureSize_ = info.size;
    frame_.picture = info.name;  // reuses the string's memory: no allocation in the frame loop
    setFrameRect(Rect{0, 0, info.size.width, info.size.height});
}

void Sprite::draw(DrawList& list, const AffineTransform& world) {
    const Size s = contentSize();
    if (opacity() == 0 || s.width <= 0.0f || s.height <= 0.0f) return;
    // The corners go round the quad from the local origin: (0,0), (w,0), (w,h), (0,h).
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                             world.apply({0, s.height})};
    const Color3B c = color();
    list.addQuad(textureId_, corners, uv_, Color4B{c.r, c.g, c.b, opacity()}, additive_, flipX_, flipY_);
}

}  // namespace engine
