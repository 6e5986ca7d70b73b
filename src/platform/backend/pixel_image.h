// Reading back a written PNG as plain pixels, for tests and checks of screenshots. SDL-free to
// include.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace td {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
    Color at(int x, int y) const;  // transparent black outside
};

// False with `error` set when the file cannot be read as an image.
bool readImageFile(const std::string& path, PixelImage& out, std::string& error);

}  // namespace td
