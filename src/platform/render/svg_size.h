// A drawing's own width over height, read from its <svg> tag, so the raster width that gives a
// sprite its height is known before the drawing is first rasterised.
#pragma once
#include <optional>
#include <string>

namespace td {

// From the width and height attributes (plain numbers or px), else the view box; nullopt when
// neither gives a positive size.
std::optional<float> svgAspectOfText(const std::string& svg);
// The same for a file, remembered per path. Not for several threads at once.
std::optional<float> svgAspectOfFile(const std::string& path);

}  // namespace td
