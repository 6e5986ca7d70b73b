// One frame's drawing as plain data, in painting order: triangles in screen pixels (origin
// top-left, y down), optionally textured by an image asset, and text runs. The engine builds it
// from the scene trees; a backend turns it into GPU calls. Nothing here knows about SDL.
#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/components.h"

namespace td {

struct Engine;
class Object;

struct DrawVertex {
    Vec2 position;  // screen pixels
    Color color;
    Vec2 uv;        // 0..1 across the image, v down
};

// A label laid out in its widget's box. The backend shapes the glyphs, so placement inside the box
// (alignment, vertical centring, wrapping at the box width) happens there.
struct TextRun {
    std::string text;
    std::string font;
    float pixelSize = 0;      // font size in screen pixels
    Color color;
    Color outlineColor;
    float outlinePixels = 0;  // 0 = no outline
    Text::Align align = Text::Align::Center;
    Vec2 box;                 // the widget's box in screen pixels, before rotation
    Affine2 toScreen;         // box pixels (origin at the box centre, y down) -> screen
};

struct DrawCommand {
    enum class Kind : uint8_t { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::string texture;      // asset path; "" = flat colour
    Vec2 texturePixels;       // how big the whole image shows, so vector art is rasterised to fit
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
    TextRun text;             // Kind::Text
    const Object* source = nullptr;  // what was drawn (tests and debugging); valid for this frame
};

struct DrawList {
    Color clear{0, 0, 0, 1};
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;

    void reset();
    // Appends a mesh as one command; `indices` count from the mesh's first vertex.
    DrawCommand& addTriangles(const std::string& texture, Vec2 texturePixels, const DrawVertex* verts, int vertexCount,
                              const int* meshIndices, int indexCount, const Object* source);
    DrawCommand& addText(TextRun run, const Object* source);
};

// Below this a vertex is invisible (under half a step of an 8-bit channel); at or above the
// other it hides what is under it.
constexpr float kVisibleAlpha = 0.5f / 255;
constexpr float kOpaqueAlpha = 1 - 0.5f / 255;

// Everything the running scene and the kept root show this frame: the world (sprites, lines,
// particles and camera canvases sorted by layer, order, then tree order), overlay canvases over it
// by their order, and the screen overlay last. Flat drawings come out untextured, nothing fully
// transparent comes out, and an opaque overlay leaves nothing but its colour as the clear colour.
void buildDrawList(Engine& engine, DrawList& out);

}  // namespace td
