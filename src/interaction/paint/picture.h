// A colouring page as a picture file: its sprites drawn, in their sorting order and colours, into
// plain pixels that the gallery saves.
#pragma once
#include <string>
#include <vector>

#include "platform/backend/pixel_image.h"
#include "platform/core/math.h"

namespace td {

class Object;
class Assets;

namespace paint {

// One image of the picture: a file drawn over its world rectangle, tinted.
struct PictureLayer {
    std::string file;  // full path
    Rect bounds;       // world
    Color tint;
    int order = 0;
};

// The sprites of `page` and everything under it that draw (active, shown), lowest order first
// (tree order on a tie), as the screen shows them.
std::vector<PictureLayer> layersOf(const Object& page, const Assets& assets);

// Draws the layers that fall in `area` (world) into a width x height picture laid on `paper`.
// False with `error` set when a layer's file cannot be drawn.
bool drawPicture(const std::vector<PictureLayer>& layers, Rect area, int width, int height, Color paper, PixelImage& out,
                 std::string& error);

}  // namespace paint
}  // namespace td
