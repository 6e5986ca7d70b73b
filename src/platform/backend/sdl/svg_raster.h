// Vector art rasterised at a width through SDL_image, with the faults of its rasteriser kept out:
// dashed strokes go in as separate dashes (see svg_dashes.h), the raster is exactly the width
// asked for (it rounds its size up, so a 1280 raster came out 1281 wide with a see-through last
// column that showed as a seam where pictures meet), and the faint and clear pixels round a
// drawing carry its colour, so no hairline shows where a piece lies over its own colour.
#pragma once
#include <string>

struct SDL_Surface;

namespace td {

// The drawing in `file` rasterised `width` pixels wide, its height by the drawing's aspect; null
// when the file cannot be read (IMG_GetError says why).
SDL_Surface* rasteriseSvgFile(const std::string& file, int width);

}  // namespace td
