// Drawings that are one plain rectangle of colour (the fader's black, the white square that
// dimmers and cards tint). They draw as untextured quads: rasterising an 8x8 square to fill the
// screen costs more than the rest of a frame.
#pragma once
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace td {

// The colour of an SVG whose only shape is a rect covering its whole view box with a plain fill
// (and no stroke, transform or rounded corners); nullopt for anything else, a PNG or a missing
// file. Reads the text only, so it is cheap enough to ask of every file once.
std::optional<Color> flatColorOfSvgText(const std::string& svg);

// The same for a file, remembered per path (drawing asks every frame).
std::optional<Color> flatColorOfFile(const std::string& path);

}  // namespace td
