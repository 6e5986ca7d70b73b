// Plain pixels: reading back a written PNG (tests and checks of screenshots), drawing an image
// file at a given size, and encoding pixels as PNG (the colouring page's gallery). SDL-free to
// include; the backend does the work.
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
// The image file drawn at width x height pixels: SVGs rasterised at that size, other images
// stretched to it. False with `error` set when it cannot be read.
bool rasteriseImageFile(const std::string& path, int width, int height, PixelImage& out, std::string& error);
// The pixels as a PNG file's bytes. False with `error` set when the image is empty or cannot be
// encoded.
bool encodePng(const PixelImage& image, std::vector<uint8_t>& out, std::string& error);

}  // namespace td
