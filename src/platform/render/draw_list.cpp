/*
 * Turns the current scene, the kept objects and the full-screen overlay into one ordered list of
 * draw commands over shared vertex and index buffers. World items are first collected from the
 * trees and sorted, then drawn in that order; overlay canvases follow, and the engine's overlay
 * goes on top. A last pass removes textures and commands that are not needed. An opaque overlay of
 * one flat colour skips all of this and leaves only a clear colour. Commands keep pointers to
 * their source objects, so the list must not be used after those objects are gone.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/flat_art.h"
#include "platform/render/shapes.h"
#include "platform/render/ui_layout.h"
#include "platform/scene/scene.h"

namespace td {

void DrawList::reset() {
    vertices.clear();
    indices.clear();
    commands.clear();
}

// Copies the mesh to the end of the shared buffers. Indices are copied unchanged, so they count
// from the command's firstVertex, not from the start of the buffer. The input must not point into
// this list's own vectors, which may reallocate while growing. The returned reference holds only
// until the next command is added.
DrawCommand& DrawList::addTriangles(const std::string& texture, Vec2 texturePixels, const DrawVertex* verts,
                                    int vertexCount, const int* meshIndices, int indexCount, const Object* source) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.texture = texture;
    c.texturePixels = texturePixels;
    c.firstVertex = static_cast<int>(vertices.size());
    c.vertexCount = vertexCount;
    c.firstIndex = static_cast<int>(indices.size());
    c.indexCount = indexCount;
    c.source = source;
    vertices.insert(vertices.end(), verts, verts + vertexCount);
    indices.insert(indices.end(), meshIndices, meshIndices + indexCount);
    commands.push_back(std::move(c));
    return commands.back();
}

DrawCommand& DrawList::addText(TextRun run, const Object* source) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = std::move(run);
    c.source = source;
    commands.push_back(std::move(c));
    return commands.back();
}

namespace {

// World -> screen for the running scene's camera.
Affine2 worldToScreenMatrix(const View& view, Vec2 screen) {
    float ppu = screen.y / (2 * view.size);
    return {ppu, 0, 0, -ppu, screen.x * 0.5f - view.center.x * ppu, screen.y * 0.5f + view.center.y * ppu};
}

// One thing to draw in the sorted pass. The seq value is the object's place in the tree walk and
// settles ties in layer and order.
struct WorldItem {
    enum class Kind : uint8_t { Sprite, Line, Particles, Canvas };
    Kind kind;
    SortingLayer layer;
    int order;
    int seq;
    Object* object;
};

// Walks the tree parent first and numbers active objects as it meets them. Once below a canvas,
// sprites and lines are no longer collected, since the canvas draws them with its widgets;
// particles still are.
void collectWorld(Object& o, bool underCanvas, int& seq, std::vector<WorldItem>& out) {
    if (!o.activeSelf()) return;
    ++seq;
    if (o.canvas && !underCanvas) {
        // Leaving here drops everything below a disabled canvas, particles included.
        if (!o.canvas->enabled) return;
        // Overlay canvases are not sorted with the world; they are drawn after it.
        if (o.canvas->mode == Canvas::Mode::Camera)
            out.push_back({WorldItem::Kind::Canvas, o.canvas->layer, o.canvas->order, seq, &o});
        underCanvas = true;
    }
    if (!underCanvas) {
        if (o.sprite && o.sprite->enabled && !o.sprite->image.empty())
            out.push_back({WorldItem::Kind::Sprite, o.sprite->layer, o.sprite->order, seq, &o});
        if (o.line && o.line->enabled)
            out.push_back({WorldItem::Kind::Line, o.line->layer, o.line->order, seq, &o});
    }
    // Particles fly in world coordinates wherever their emitter sits.
    if (o.particles && !o.particles->particles.empty())
        out.push_back({WorldItem::Kind::Particles, o.particles->layer, o.particles->order, seq, &o});
    for (auto& c : o.children()) collectWorld(*c, underCanvas, seq, out);
}

void drawSprite(DrawList& list, const Object& o, const Affine2& world) {
    const Sprite& s = *o.sprite;
    // The pivot is a fraction of the size and lands on the object's origin: size 2 x 1 with pivot
    // (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
    Vec2 lo{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
    addQuad(list, s.image, world * o.worldMatrix(), lo, lo + s.size, s.color, s.flipX, s.flipY, &o);
}

void drawLine(DrawList& list, const Object& o, const Affine2& m) {
    const Line& l = *o.line;
    // Both points together is how scenes put a line away: no dot of round caps is left behind.
    if (l.start.x == l.end.x && l.start.y == l.end.y) return;
    // The end points go through the full matrix, but a width is a single length, so it takes the
    // scale of the y axis.
    float width = l.width * axisScale(m).y;
    addStroke(list, m.apply(l.start.xy()), m.apply(l.end.xy()), width, l.startColor, l.endColor, l.roundCaps, &o);
}

void drawParticles(DrawList& list, const Object& o, const Affine2& world) {
    const ParticleEffect& fx = *o.particles;
    for (const Particle& p : fx.particles) {
        std::string tex;
        if (!fx.images.empty()) {
            // Image numbers wrap round the list: number 7 of 3 images is image 1. Negative numbers
            // take the first. Without images the texture stays empty and the particle is a plain
            // quad.
            size_t i = p.image >= 0 ? static_cast<size_t>(p.image) % fx.images.size() : 0;
            tex = fx.images[i];
        }
        // Applied right to left: the quad turns about its own centre and is then moved to its
        // place, so rotation does not swing it round the world origin.
        Affine2 m = world * Affine2::translate(p.position) * Affine2::rotate(p.rotation);
        float h = p.size * 0.5f;
        addQuad(list, tex, m, {-h, -h}, {h, h}, p.color, false, false, &o);
    }
}

// Draws the parts of one widget from back to front: image, sprite, line, text.
void drawWidget(DrawList& list, Object& o, const Affine2& m) {
    Vec2 size = widgetSize(o);
    if (o.image && o.image->enabled && size.x != 0 && size.y != 0) {
        Color c = o.image->color;
        if (o.button && o.button->pressed && o.button->interactable) c = c * o.button->pressedTint;
        addFilledRect(list, o.image->sprite, m, size, c, o.image->fill, o.image->fillAmount, &o);
    }
    if (o.sprite && o.sprite->enabled && !o.sprite->image.empty()) {
        // Under a canvas a sprite's size is in reference pixels.
        const Sprite& s = *o.sprite;
        Vec2 lo{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
        addQuad(list, s.image, m, lo, lo + s.size, s.color, s.flipX, s.flipY, &o);
    }
    if (o.line && o.line->enabled) drawLine(list, o, m);
    if (o.text && o.text->enabled && !o.text->text.empty() && o.text->color.a > 0) {
        const Text& t = *o.text;
        Vec2 k = axisScale(m);
        // Both scales are divided by below. Text is the last part, so leaving here loses nothing
        // else.
        if (k.x <= 0 || k.y <= 0) return;
        TextRun run;
        run.text = t.text;
        run.font = t.font;
        // Text is rendered at its final pixel height, not stretched: size 20 under a scale of 2
        // asks for 40 pixels.
        run.pixelSize = t.size * k.y;
        run.color = t.color;
        run.outlineColor = t.outlineColor;
        run.outlinePixels = t.outline > 0 && t.outlineColor.a > 0 ? t.outline * k.y : 0;
        run.align = t.align;
        run.box = {size.x * k.x, size.y * k.y};
        // Box pixels run y down from the box centre; the widget's local space runs y up.
        run.toScreen = m * Affine2::scale({1 / k.x, -1 / k.y});
        list.addText(std::move(run), &o);
    }
}

void drawCanvas(DrawList& list, Object& canvas, Vec2 screen) {
    forEachWidget(canvas, screen, [&](Object& w, const Affine2& m) { drawWidget(list, w, m); });
}

// Flat drawings become plain quads of their colour, and what is fully transparent goes: neither
// needs a texture, and a see-through quad the size of the screen still costs a fill.
void simplify(const Assets& assets, DrawList& list) {
    // Compacts in place: kept never passes i, so a command is only moved into a slot already dealt
    // with, and the order stays.
    size_t kept = 0;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::Triangles) {
            DrawVertex* v = &list.vertices[static_cast<size_t>(c.firstVertex)];
            if (!c.texture.empty())
                if (std::optional<Color> flat = flatColorOfFile(assets.path(c.texture))) {
                    // The drawing's colour moves into the vertices, multiplied with the tint
                    // already there, so the look survives without the texture.
                    for (int k = 0; k < c.vertexCount; ++k) v[k].color = v[k].color * *flat;
                    c.texture.clear();
                    c.texturePixels = {};
                }
            bool seen = false;
            // One visible vertex is enough to keep the command, as a stroke may fade from clear to
            // solid.
            for (int k = 0; k < c.vertexCount && !seen; ++k) seen = v[k].color.a >= kVisibleAlpha;
            if (!seen) continue;
        }
        // Skips moving a command onto itself, which could empty its strings.
        if (kept != i) list.commands[kept] = std::move(c);
        ++kept;
    }
    // Only commands shrink. Vertices and indices of dropped ones stay in the buffers, because the
    // remaining commands hold offsets into them.
    list.commands.resize(kept);
}

bool itemBefore(const WorldItem& a, const WorldItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
}

}  // namespace

void buildDrawList(Engine& engine, DrawList& out) {
    out.reset();
    Vec2 screen = engine.screenSize;
    Scene* cur = engine.scenes.current();
    Object* cam = cur ? cur->mainCamera() : nullptr;
    out.clear = cam && cam->camera ? cam->camera->background : Camera{}.background;
    Affine2 world = worldToScreenMatrix(sceneView(cur), screen);

    // A cover that hides everything is all there is to draw: a scene's first frames under the
    // fader need none of its art.
    if (engine.overlay.color.a >= kOpaqueAlpha) {
        // No image counts as flat white, leaving the overlay's colour as it is. An image that is
        // not one flat colour gives no value and takes the full path below.
        std::optional<Color> flat = engine.overlay.image.empty() ? Color::white() : flatColorOfFile(engine.assets.path(engine.overlay.image));
        if (flat && flat->a >= kOpaqueAlpha) {
            // Just the clear colour: a frame with no geometry at all is the quickest there is.
            Color c = engine.overlay.color * *flat;
            out.clear = {c.r, c.g, c.b, 1};
            return;
        }
    }

    std::vector<WorldItem> items;
    int seq = 0;
    // Both walks share one counter, so with equal layer and order the kept objects are drawn over
    // the current scene.
    if (cur) collectWorld(cur->root(), false, seq, items);
    collectWorld(engine.scenes.kept().root(), false, seq, items);
    // A sprite, line and particles of one object share a seq; stability keeps them in the order
    // they were collected.
    std::stable_sort(items.begin(), items.end(), itemBefore);
    for (const WorldItem& it : items) {
        switch (it.kind) {
            case WorldItem::Kind::Sprite: drawSprite(out, *it.object, world); break;
            case WorldItem::Kind::Line: drawLine(out, *it.object, world); break;
            case WorldItem::Kind::Particles: drawParticles(out, *it.object, world); break;
            case WorldItem::Kind::Canvas: drawCanvas(out, *it.object, screen); break;
        }
    }
    for (Object* c : canvasesInDrawOrder(engine))
        if (c->canvas->mode == Canvas::Mode::Overlay) drawCanvas(out, *c, screen);

    if (engine.overlay.color.a > 0) {
        // On a 1920 x 1080 screen (0, 0) maps to (0, 1080), the bottom left, and (1, 1) to (1920,
        // 0), the top right.
        Affine2 full{screen.x, 0, 0, -screen.y, 0, screen.y};  // unit square, y up -> whole screen
        addQuad(out, engine.overlay.image, full, {0, 0}, {1, 1}, engine.overlay.color, false, false, nullptr);
    }
    // Runs last so that it sees every command, the overlay's quad included.
    simplify(engine.assets, out);
}

}  // namespace td
