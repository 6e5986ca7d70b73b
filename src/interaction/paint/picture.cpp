/*
 * Renders a page's sprites into a buffer of four bytes per pixel. layersOf() flattens the tree
 * into a sorted list of files, world rectangles and tints; drawPicture() fills in the paper and
 * lays the layers over it in list order without sorting them again. World y grows upwards and
 * pixel rows grow downwards, so the vertical axis is flipped on the way.
 */
#include "interaction/paint/picture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/assets.h"
#include "platform/scene/object.h"

namespace td::paint {

namespace {

// A parent goes in before its children, which gives the tree order that the stable sort later
// keeps for ties. A hidden sprite is left out but its children are still collected; an inactive
// object drops its whole subtree.
void collect(const Object& o, const Assets& assets, std::vector<PictureLayer>& out) {
    if (!o.activeSelf()) return;
    Rect r;
    if (o.sprite && o.sprite->enabled && !o.sprite->image.empty() && o.sprite->color.a > 0 && o.spriteBounds(r))
        out.push_back({assets.path(o.sprite->image), r, o.sprite->color, o.sprite->order});
    for (auto& c : o.children()) collect(*c, assets, out);
}

// Rounds to the nearest step: 0.5 gives 127.5 and so 128.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Lays one tinted image over the picture at pixel (x0, y0), straight alpha, source over.
void blend(PixelImage& dst, const PixelImage& src, int x0, int y0, Color tint) {
    for (int y = 0; y < src.height; ++y) {
        const int dy = y0 + y;
        if (dy < 0 || dy >= dst.height) continue;
        for (int x = 0; x < src.width; ++x) {
            const int dx = x0 + x;
            if (dx < 0 || dx >= dst.width) continue;
            const uint8_t* s = &src.rgba[(static_cast<size_t>(y) * static_cast<size_t>(src.width) + static_cast<size_t>(x)) * 4];
            const float sa = s[3] / 255.0f * tint.a;
            // Besides saving work, this keeps `oa` above zero for the division below.
            if (sa <= 0) continue;
            uint8_t* d = &dst.rgba[(static_cast<size_t>(dy) * static_cast<size_t>(dst.width) + static_cast<size_t>(dx)) * 4];
            const float da = d[3] / 255.0f;
            // Half-opaque red over opaque white: sa 0.5 and da 1 give oa 1, red stays 255, and
            // green becomes (0 * 0.5 + 1 * 1 * 0.5) / 1, stored as 128.
            const float oa = sa + da * (1 - sa);
            const float sc[3] = {s[0] / 255.0f * tint.r, s[1] / 255.0f * tint.g, s[2] / 255.0f * tint.b};
            for (int k = 0; k < 3; ++k) d[k] = byte((sc[k] * sa + d[k] / 255.0f * da * (1 - sa)) / oa);
            d[3] = byte(oa);
        }
    }
}

}  // namespace

std::vector<PictureLayer> layersOf(const Object& page, const Assets& assets) {
    std::vector<PictureLayer> out;
    collect(page, assets, out);
    std::stable_sort(out.begin(), out.end(), [](const PictureLayer& a, const PictureLayer& b) { return a.order < b.order; });
    return out;
}

bool drawPicture(const std::vector<PictureLayer>& layers, Rect area, int width, int height, Color paper, PixelImage& out,
                 std::string& error) {
    const Vec2 size = area.size();
    if (width <= 0 || height <= 0 || size.x <= 0 || size.y <= 0) {
        error = "a picture needs a size";
        return false;
    }
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        out.rgba[i] = byte(paper.r);
        out.rgba[i + 1] = byte(paper.g);
        out.rgba[i + 2] = byte(paper.b);
        out.rgba[i + 3] = byte(paper.a);
    }
    const float sx = static_cast<float>(width) / size.x, sy = static_cast<float>(height) / size.y;
    for (const PictureLayer& l : layers) {
        if (!l.bounds.overlaps(area)) continue;
        // Edges are rounded, not sizes, so layers that share a world edge share a pixel edge, with
        // no seam. With the area starting at -5 and 10 pixels per unit, a layer from -2 to 1
        // covers columns 30 up to 60.
        const int x0 = static_cast<int>(std::lround((l.bounds.min.x - area.min.x) * sx));
        const int y0 = static_cast<int>(std::lround((area.max.y - l.bounds.max.y) * sy));
        const int x1 = static_cast<int>(std::lround((l.bounds.max.x - area.min.x) * sx));
        const int y1 = static_cast<int>(std::lround((area.max.y - l.bounds.min.y) * sy));
        // A layer that rounds to no width or height is skipped, not treated as a failure.
        if (x1 <= x0 || y1 <= y0) continue;
        PixelImage img;
        // `out` already holds the paper and earlier layers here, so on false it is an incomplete
        // picture.
        if (!rasteriseImageFile(l.file, x1 - x0, y1 - y0, img, error)) return false;
        blend(out, img, x0, y0, l.tint);
    }
    return true;
}

}  // namespace td::paint
