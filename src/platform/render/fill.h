// How much of the screen a frame paints: the area of every triangle on screen, added up, in
// screens. The software GL the game often runs on spends most of a frame filling pixels, so this
// is the frame's cost in a figure that does not move with the machine's load.
#pragma once
#include "platform/render/draw_list.h"

namespace td {

struct Fill {
    float textured = 0;  // screens of image pixels
    float flat = 0;      // screens of plain colour
    float total() const { return textured + flat; }
};

// Text runs count as their boxes; what lies off the screen does not count.
Fill measureFill(const DrawList& list, Vec2 screen);

}  // namespace td
