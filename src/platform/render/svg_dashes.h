// Dashed strokes handed to the rasteriser as their dashes.
//
// The SVG rasteriser inside SDL_image strokes the last, unfinished dash of a path with the
// directions left in its point buffer by whatever it stroked before. That paints white blocks,
// bands across the whole picture and long thin lines, differently at each raster width and with
// each run's memory. So before a drawing is rasterised, every dashed stroke is rewritten as one
// plain stroked path of open pieces, one per dash, which the rasteriser strokes correctly; the
// element keeps its fill without the stroke.
#pragma once
#include <string>

namespace td {

// The drawing with every dashed stroke (stroke-dasharray on a path, rect, circle, ellipse, line,
// polyline or polygon) drawn as separate dashes. Text without dashes comes back unchanged.
std::string expandDashedStrokes(const std::string& svg);

}  // namespace td
