#include "platform/render/shapes.h"

#include <algorithm>
#include <vector>

namespace td {

Vec2 axisScale(const Affine2& m) { return {Vec2{m.a, m.b}.length(), Vec2{m.c, m.d}.length()}; }

namespace {
// uv of a local point of the rect lo..hi (v runs down the image while local y runs up).
Vec2 uvOf(Vec2 p, Vec2 lo, Vec2 hi) {
    Vec2 size = hi - lo;
    float u = size.x != 0 ? (p.x - lo.x) / size.x : 0;
    float v = size.y != 0 ? 1 - (p.y - lo.y) / size.y : 0;
    return {u, v};
}

Vec2 pixelsOf(const Affine2& m, Vec2 size) {
    Vec2 k = axisScale(m);
    return {std::fabs(size.x) * k.x, std::fabs(size.y) * k.y};
}

void addPolygonFan(DrawList& list, const std::string& texture, const Affine2& m, Vec2 lo, Vec2 hi,
                   const std::vector<Vec2>& points, Color color, const Object* source) {
    // points[0] is the fan's hub; the rest run around it.
    std::vector<DrawVertex> v;
    v.reserve(points.size());
    for (Vec2 p : points) v.push_back({m.apply(p), color, uvOf(p, lo, hi)});
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(i));
        idx.push_back(static_cast<int>(i + 1));
    }
    if (idx.empty()) return;
    list.addTriangles(texture, pixelsOf(m, hi - lo), v.data(), static_cast<int>(v.size()), idx.data(),
                      static_cast<int>(idx.size()), source);
}

void addRect(DrawList& list, const std::string& texture, const Affine2& m, Vec2 lo, Vec2 hi, Vec2 imgLo, Vec2 imgHi,
             Color color, bool flipX, bool flipY, const Object* source) {
    const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 uv = uvOf(corners[i], imgLo, imgHi);
        if (flipX) uv.x = 1 - uv.x;
        if (flipY) uv.y = 1 - uv.y;
        v[i] = {m.apply(corners[i]), color, uv};
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    list.addTriangles(texture, pixelsOf(m, imgHi - imgLo), v, 4, idx, 6, source);
}
}  // namespace

void addQuad(DrawList& list, const std::string& texture, const Affine2& m, Vec2 lo, Vec2 hi, Color color, bool flipX,
             bool flipY, const Object* source) {
    addRect(list, texture, m, lo, hi, lo, hi, color, flipX, flipY, source);
}

void addEdgeBleed(DrawList& list, const std::string& texture, const Affine2& m, Vec2 lo, Vec2 hi, Rect reach,
                  Color color, const Object* source) {
    // Just inside the edge: a raster's outermost row can be half covered by the drawing.
    constexpr float kIn = 0.002f;
    const float xs[4] = {std::min(reach.min.x, lo.x), lo.x, hi.x, std::max(reach.max.x, hi.x)};
    const float ys[4] = {std::min(reach.min.y, lo.y), lo.y, hi.y, std::max(reach.max.y, hi.y)};
    // The strips reach a couple of pixels in under the picture (drawn after them), so its half
    // covered outer row lies over the edge's own colour, not over the screen's clear colour. A
    // see-through picture would show the overlap as a darker line, so it keeps the plain seam.
    Vec2 k = axisScale(m);
    const bool opaque = color.a >= 1;
    const float inX = opaque && k.x > 0 ? 2 / k.x : 0, inY = opaque && k.y > 0 ? 2 / k.y : 0;
    // Where each strip's inner side lies: its column's (or row's) edge moved in under the picture.
    auto innerX = [&](int col, int side) {
        float x = xs[col + side];
        if (col == 0 && side == 1) return x + inX;
        if (col == 2 && side == 0) return x - inX;
        return x;
    };
    auto innerY = [&](int row, int side) {
        float y = ys[row + side];
        if (row == 0 && side == 1) return y + inY;
        if (row == 2 && side == 0) return y - inY;
        return y;
    };
    // u across the image for the middle column, pinned to an edge outside it; v likewise (v down).
    auto u = [&](int col, int corner) { return col == 0 ? kIn : col == 2 ? 1 - kIn : corner == 0 ? 0.0f : 1.0f; };
    auto v = [&](int row, int corner) { return row == 0 ? 1 - kIn : row == 2 ? kIn : corner == 0 ? 1.0f : 0.0f; };
    Vec2 pixels = pixelsOf(m, hi - lo);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1) continue;  // the picture itself
            if (xs[col] >= xs[col + 1] || ys[row] >= ys[row + 1]) continue;
            DrawVertex q[4];
            const int cx[4] = {0, 1, 1, 0}, cy[4] = {0, 0, 1, 1};
            for (int i = 0; i < 4; ++i)
                q[i] = {m.apply({innerX(col, cx[i]), innerY(row, cy[i])}), color, {u(col, cx[i]), v(row, cy[i])}};
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            list.addTriangles(texture, pixels, q, 4, idx, 6, source);
        }
}

void addFilledRect(DrawList& list, const std::string& texture, const Affine2& m, Vec2 size, Color color,
                   Image::Fill fill, float amount, const Object* source) {
    Vec2 hi = size * 0.5f, lo = -hi;
    amount = clamp01(amount);
    if (fill == Image::Fill::None || amount >= 1) return addQuad(list, texture, m, lo, hi, color, false, false, source);
    if (amount <= 0) return;
    if (fill == Image::Fill::Horizontal)
        return addRect(list, texture, m, lo, {lo.x + size.x * amount, hi.y}, lo, hi, color, false, false, source);
    if (fill == Image::Fill::Vertical)
        return addRect(list, texture, m, lo, {hi.x, lo.y + size.y * amount}, lo, hi, color, false, false, source);

    // Radial: a fan from the centre, sweeping clockwise from twelve o'clock, with a point on every
    // corner it passes so the edge stays on the rect.
    float hw = hi.x, hh = hi.y;
    auto boundary = [&](float deg) {
        Vec2 d{std::sin(deg * kDeg2Rad), std::cos(deg * kDeg2Rad)};
        float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
        float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
        return d * std::min(tx, ty);
    };
    float sweep = 360 * amount;
    float c = std::atan2(hw, hh) * kRad2Deg;
    const float corners[4] = {c, 180 - c, 180 + c, 360 - c};
    std::vector<Vec2> pts{{0, 0}, boundary(0)};
    for (float k : corners)
        if (k < sweep) pts.push_back(boundary(k));
    pts.push_back(boundary(sweep));
    addPolygonFan(list, texture, m, lo, hi, pts, color, source);
}

void addStroke(DrawList& list, Vec2 a, Vec2 b, float width, Color ca, Color cb, bool roundCaps, const Object* source) {
    Vec2 d = b - a;
    float len = d.length();
    if (width <= 0) return;
    Vec2 dir = len > 1e-6f ? d / len : Vec2{1, 0};
    Vec2 n = Vec2{-dir.y, dir.x} * (width * 0.5f);
    std::vector<DrawVertex> v{{a + n, ca, {}}, {b + n, cb, {}}, {b - n, cb, {}}, {a - n, ca, {}}};
    std::vector<int> idx{0, 1, 2, 0, 2, 3};
    if (roundCaps) {
        // Half discs at both ends, facing away from the stroke.
        constexpr int kSegments = 8;
        auto cap = [&](Vec2 centre, Vec2 outward, Color col) {
            int hub = static_cast<int>(v.size());
            v.push_back({centre, col, {}});
            Vec2 side{-outward.y, outward.x};
            for (int i = 0; i <= kSegments; ++i) {
                float t = kPi * static_cast<float>(i) / kSegments;
                Vec2 p = centre + (side * std::cos(t) + outward * std::sin(t)) * (width * 0.5f);
                v.push_back({p, col, {}});
                if (i > 0) idx.insert(idx.end(), {hub, hub + i, hub + i + 1});
            }
        };
        cap(a, -dir, ca);
        cap(b, dir, cb);
    }
    list.addTriangles("", {}, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), source);
}

}  // namespace td
