/*
 * Works out how many screens of pixels a draw list paints by clipping each triangle and text box
 * to the screen and adding up the areas. Overlapping shapes count once each, so the total can pass
 * 1.
 */
#include "platform/render/fill.h"

#include <vector>

namespace td {

namespace {

// The area of a convex polygon after clipping it to the screen rectangle.
float clippedArea(std::vector<Vec2> poly, Vec2 screen) {
    std::vector<Vec2> next;
    // Cuts the polygon along one screen edge: inside corners stay, and an edge that changes side
    // adds its crossing point. An emptied polygon skips the loop, so the modulo never sees size
    // zero.
    auto clip = [&](auto inside, auto cross) {
        next.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) next.push_back(a);
            if (ia != ib) next.push_back(cross(a, b));
        }
        poly.swap(next);
    };
    auto atX = [](float x) {
        // Called only when a and b lie on different sides of x, so b.x - a.x is not zero.
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    clip([](Vec2 p) { return p.x >= 0; }, atX(0));
    clip([&](Vec2 p) { return p.x <= screen.x; }, atX(screen.x));
    clip([](Vec2 p) { return p.y >= 0; }, atY(0));
    clip([&](Vec2 p) { return p.y <= screen.y; }, atY(screen.y));
    float twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The shoelace sum's sign depends on winding, hence fabs. Triangle (0,0), (200,0), (0,100) on
    // a 100x100 screen is cut to four corners: twice = 15000, area 7500, or 0.75 screens.
    return std::fabs(twice) * 0.5f;
}

}  // namespace

Fill measureFill(const DrawList& list, Vec2 screen) {
    Fill f;
    float screenArea = screen.x * screen.y;
    if (screenArea <= 0) return f;
    for (const DrawCommand& c : list.commands) {
        float area = 0;
        if (c.kind == DrawCommand::Kind::Text) {
            const Affine2& m = c.text.toScreen;
            Vec2 h = c.text.box * 0.5f;
            area = clippedArea({m.apply({-h.x, -h.y}), m.apply({h.x, -h.y}), m.apply({h.x, h.y}), m.apply({-h.x, h.y})}, screen);
            f.textured += area / screenArea;
            continue;
        }
        for (int i = 0; i + 2 < c.indexCount; i += 3) {
            auto at = [&](int k) {
                size_t v = static_cast<size_t>(c.firstVertex + list.indices[static_cast<size_t>(c.firstIndex + i + k)]);
                return list.vertices[v].position;
            };
            area += clippedArea({at(0), at(1), at(2)}, screen);
        }
        (c.texture.empty() ? f.flat : f.textured) += area / screenArea;
    }
    return f;
}

}  // namespace td
