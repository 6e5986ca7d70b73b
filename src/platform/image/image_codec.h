// Pictures that arrive as bytes (icons from the web): their header read first, so the size is
// known before a byte is unpacked, then decoded by the platform (SDL_image on desktop) and
// written back out as a clean PNG that the renderer loads like any other image.
#pragma once
#include <string>
#include <string_view>

#include "platform/backend/pixel_image.h"

namespace td::image {

enum class Format { Unknown, Png, Jpeg };

struct Header {
    Format format = Format::Unknown;
    int width = 0, height = 0;
};

// PNG or JPEG only. False for anything else, or a header that is cut short or says 0 pixels.
bool readHeader(std::string_view bytes, Header& out);
// Decodes bytes whose header was read; false with `error` when they do not decode to exactly
// that size (a truncated or broken file).
bool decode(std::string_view bytes, const Header& header, PixelImage& out, std::string& error);
// Writes the pixels as a PNG file.
bool writePng(const PixelImage& image, const std::string& path, std::string& error);

}  // namespace td::image
