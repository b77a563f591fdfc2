// Sprite: a node that shows a picture (a PNG from the asset folder), or a rectangle cut from one.
#pragma once

#include "engine/Node.h"

namespace engine {

/// A picture file and the rectangle of it to show (in the picture's pixels, origin top-left of the file).
struct SpriteFrame {
    std::string picture;
    Rect rect;  ///< empty size = the whole picture
};

class Sprite : public Node {
public:
    /// A sprite showing the whole picture; a missing picture shows a placeholder and logs one line.
    static std::shared_ptr<Sprite> create(const std::string& picture);
    /// A sprite showing `rect` cut from the picture (content size = rect size).
    static std::shared_ptr<Sprite> create(const std::string& picture, Rect rect);
    Sprite();
    const char* className() const override { return "Sprite"; }

    /// Swaps the picture; the content size becomes the new picture's size.
    void setPicture(const std::string& picture);
    /// Shows a frame (a rectangle of a picture); the content size becomes the rectangle's size.
    void setSpriteFrame(const SpriteFrame& frame);
    const SpriteFrame& spriteFrame() const { return frame_; }
    std::string picture() const override { return frame_.picture; }
    /// Mirrors only this sprite's picture left-right (children and bounding box unchanged).
    void setFlippedX(bool f) { flipX_ = f; }
    bool isFlippedX() const { return flipX_; }
    /// Mirrors only this sprite's picture top-bottom.
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedY() const { return flipY_; }
    /// Additive blending (sparkles); default off.
    void setAdditive(bool additive) { additive_ = additive; }

    void draw(DrawList& list, const AffineTransform& world) override;

private:
    friend class AnimateAction;
    // Shows a picture already resolved to its texture id (frame animations, no name lookup).
    void showResolvedPicture(int textureId);
    // Sets the frame's rectangle and the texture coordinates drawn from it.
    void setFrameRect(Rect rect);

    int textureId_ = -1;
    Size pictureSize_;
    Rect uv_{0, 0, 1, 1};  // the frame's rectangle in 0..1 of the picture, origin top-left
    bool flipX_ = false;
    bool flipY_ = false;
    bool additive_ = false;
    SpriteFrame frame_;
};

}  // namespace engine
