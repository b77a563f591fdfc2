/*
 * Builds a frame as an ordered list of commands beside one shared vertex array. Triangles and text
 * refer to a run in that array by first vertex and count, while fills and clip pushes carry a
 * rectangle and no vertices. Consecutive triangles with the same texture and blending grow one
 * command; any other command between them starts a new one, which keeps the drawing order.
 */
#include "engine/DrawList.h"

#include <utility>

namespace engine {

namespace {
// Looks at the last command only, since joining an earlier one would change the drawing order. Its
// run must also end exactly at vertexCount, the array's size before the new vertices are appended.
bool extendsTriangles(const std::vector<DrawCommand>& commands, size_t vertexCount, int texture, bool additive) {
    if (commands.empty()) return false;
    const DrawCommand& last = commands.back();
    return last.kind == DrawCommand::Kind::Triangles && last.texture == texture && last.additive == additive &&
           last.firstVertex + last.vertexCount == vertexCount;
}
}  // namespace

// Quads of the same picture drawn one after another share one command, so the backend draws them together.
void DrawList::addQuad(int texture, const Vec2 corners[4], Rect uv, Color4B color, bool additive, bool flipX, bool flipY) {
    // uv runs from the picture's top-left corner: v0 is its top row, v1 its bottom row.
    float u0 = uv.minX(), u1 = uv.maxX(), v0 = uv.minY(), v1 = uv.maxY();
    // Flipping exchanges texture coordinates only; the corners, and so the place on screen, stay
    // as they are.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Vertex bl{corners[0], {u0, v1}, color};
    const Vertex br{corners[1], {u1, v1}, color};
    const Vertex tr{corners[2], {u1, v0}, color};
    const Vertex tl{corners[3], {u0, v0}, color};
    if (extendsTriangles(commands_, vertices_.size(), texture, additive)) {
        commands_.back().vertexCount += 6;
    } else {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Triangles;
        cmd.texture = texture;
        cmd.additive = additive;
        // Read before the vertices are appended, so it is the index of this quad's first vertex.
        cmd.firstVertex = static_cast<uint32_t>(vertices_.size());
        cmd.vertexCount = 6;
        commands_.push_back(std::move(cmd));
    }
    // Two triangles share the diagonal from bl to tr. Each quad takes six vertices in this fixed
    // order, and changedQuads compares such commands in steps of six.
    vertices_.push_back(bl);
    vertices_.push_back(br);
    vertices_.push_back(tr);
    vertices_.push_back(bl);
    vertices_.push_back(tr);
    vertices_.push_back(tl);
}

void DrawList::addTriangles(int texture, const std::vector<Vertex>& vertices, bool additive) {
    // Of 8 vertices 6 are kept; fewer than 3 add neither vertices nor a command.
    const size_t count = vertices.size() - vertices.size() % 3;  // whole triangles only
    if (count == 0) return;
    if (extendsTriangles(commands_, vertices_.size(), texture, additive)) {
        commands_.back().vertexCount += static_cast<uint32_t>(count);
    } else {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Triangles;
        cmd.texture = texture;
        cmd.additive = additive;
        cmd.firstVertex = static_cast<uint32_t>(vertices_.size());
        cmd.vertexCount = static_cast<uint32_t>(count);
        commands_.push_back(std::move(cmd));
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(count));
}

// The four vertices are the corners of the text's box, not triangles, with the opacity as their
// alpha.
void DrawList::addText(const std::string& text, const TextStyle& style, uint8_t opacity, const Vec2 corners[4]) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.firstVertex = static_cast<uint32_t>(vertices_.size());
    cmd.vertexCount = 4;
    cmd.text = text;
    cmd.style = style;
    cmd.opacity = opacity;
    const Color4B color{style.color.r, style.color.g, style.color.b, opacity};
    vertices_.push_back(Vertex{corners[0], {0, 1}, color});
    vertices_.push_back(Vertex{corners[1], {1, 1}, color});
    vertices_.push_back(Vertex{corners[2], {1, 0}, color});
    vertices_.push_back(Vertex{corners[3], {0, 0}, color});
    commands_.push_back(std::move(cmd));
}

void DrawList::addFill(Rect rect, Color4B color) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::FillRect;
    cmd.rect = rect;
    cmd.color = color;
    commands_.push_back(std::move(cmd));
}

// Applies to the commands that follow, until the matching popClip.
void DrawList::pushClip(Rect rect) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::PushClip;
    cmd.rect = rect;
    commands_.push_back(std::move(cmd));
}

void DrawList::popClip() {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::PopClip;
    commands_.push_back(std::move(cmd));
}

}  // namespace engine
