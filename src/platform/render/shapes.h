// Triangle meshes for the things we draw: quads, partly filled images, strokes with round caps.
// Each appends to a DrawList as one command.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace td {

// A rect given by its local corners `lo`..`hi`, mapped by `m` to the screen. uv runs over the
// full image; flips mirror it.
void addQuad(DrawList& list, const std::string& texture, const Affine2& m, Vec2 lo, Vec2 hi, Color color,
             bool flipX, bool flipY, const Object* source);

// Around the rect lo..hi (mapped by `m`), out to `reach` (a rect in the same local space that holds
// it): the image's edge pixels stretched outwards, its corners filling the corners.
void addEdgeBleed(DrawList& list, const std::string& texture, const Affine2& m, Vec2 lo, Vec2 hi, Rect reach,
                  Color color, const Object* source);

// An image in a centred rect of `size` (local units, y up) with a fill: Horizontal grows left to
// right, Vertical bottom up, Radial clockwise from the top as a fan. Amount 0 draws nothing.
void addFilledRect(DrawList& list, const std::string& texture, const Affine2& m, Vec2 size, Color color,
                   Image::Fill fill, float amount, const Object* source);

// A stroke from a to b in screen pixels, `width` wide, colour blended along it.
void addStroke(DrawList& list, Vec2 a, Vec2 b, float width, Color ca, Color cb, bool roundCaps,
               const Object* source);

// How many screen pixels one local unit covers along each axis of `m`.
Vec2 axisScale(const Affine2& m);

}  // namespace td
