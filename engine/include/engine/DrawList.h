// DrawList: what a frame shows, as a flat list of commands in design units, produced by the scene
// graph and consumed by a backend (the desktop renderer, or nothing at all when headless).
#pragma once

#include "engine/Math.h"
#include "engine/TextMeasurer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A corner of a triangle: position in design units, texture coordinate 0..1, colour with opacity.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

struct DrawCommand {
    enum class Kind { Triangles, Text, PushClip, PopClip, FillRect };
    Kind kind = Kind::Triangles;
    int texture = -1;        ///< Assets texture id (Triangles); -1 = untextured
    bool additive = false;   ///< additive blending (sparkles)
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;  ///< Triangles: a multiple of 3; Text: 4 corners (bottom-left, bottom-right, top-right, top-left)
    std::string text;        ///< Text: the UTF-8 string
    TextStyle style;         ///< Text: font, size, colour, alignment, wrap width
    uint8_t opacity = 255;   ///< Text: opacity
    Rect rect;               ///< PushClip / FillRect: rectangle in design units
    Color4B color;           ///< FillRect: colour
};

class DrawList {
public:
    /// Most area all particles of one frame may paint together, square design units: 0.6 of the
    /// screen (two emitters at their limit), so that however many emitters a scene holds,
    /// drawing a frame stays bounded.
    static constexpr float kFrameParticleArea = 0.6f * 1024.0f * 768.0f;

    /// Empties the list for the next frame (keeps its memory).
    void clear() {
        vertices_.clear();
        commands_.clear();
        particleAreaLeft_ = kFrameParticleArea;
    }
    /// Adds a textured quad given by its four corners (bottom-left, bottom-right, top-right, top-left) and uv rectangle.
    void addQuad(int texture, const Vec2 corners[4], Rect uv, Color4B color, bool additive, bool flipX = false, bool flipY = false);
    /// Adds textured triangles.
    void addTriangles(int texture, const std::vector<Vertex>& vertices, bool additive = false);
    /// Adds a text block drawn into the quad with these corners.
    void addText(const std::string& text, const TextStyle& style, uint8_t opacity, const Vec2 corners[4]);
    /// Fills a rectangle (the fade through black).
    void addFill(Rect rect, Color4B color);
    /// Clips the following commands to a rectangle until popClip.
    void pushClip(Rect rect);
    void popClip();
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    /// Takes a particle's area from the frame's budget; false (taking nothing) when it is spent.
    bool takeParticleArea(float area) {
        if (!(area <= particleAreaLeft_)) return false;
        particleAreaLeft_ -= area;
        return true;
    }
    /// What is left of the frame's particle budget.
    float particleAreaLeft() const { return particleAreaLeft_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<DrawCommand> commands_;
    float particleAreaLeft_ = kFrameParticleArea;
};

}  // namespace engine
