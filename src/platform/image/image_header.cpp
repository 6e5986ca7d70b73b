/*
 * Finds the format and pixel size of a PNG or JPEG without decoding it. PNG keeps the size at a
 * fixed place, while JPEG needs a walk from segment to segment until a frame header turns up. Both
 * readers write the result only on success.
 */
#include "platform/image/image_codec.h"

#include <cstdint>

namespace td::image {

namespace {
// Highest byte first; the caller makes sure four bytes exist at this offset. The uint8_t cast
// stops a signed char from spreading its sign bit over the other bytes.
uint32_t be32(std::string_view b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8) |
           uint32_t(uint8_t(b[at + 3]));
}
uint32_t be16(std::string_view b, size_t at) { return (uint32_t(uint8_t(b[at])) << 8) | uint32_t(uint8_t(b[at + 1])); }

bool readPng(std::string_view b, Header& out) {
    static const char sig[] = "\x89PNG\r\n\x1a\n";
    if (b.size() < 24 || b.substr(0, 8) != std::string_view(sig, 8) || b.substr(12, 4) != "IHDR") return false;
    uint32_t w = be32(b, 16), h = be32(b, 20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
    out = {Format::Png, static_cast<int>(w), static_cast<int>(h)};
    return true;
}

bool readJpeg(std::string_view b, Header& out) {
    if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return false;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (uint8_t(b[at]) != 0xFF) return false;
        uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // image data before any frame header
        uint32_t length = be16(b, at + 2);
        if (length < 2) return false;
        // C4, C8 and CC sit inside the frame range but are not frame headers.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker, length and one precision byte come before height and width, so the width
            // ends at byte at + 8.
            if (at + 9 > b.size()) return false;
            uint32_t h = be16(b, at + 5), w = be16(b, at + 7);
            if (w == 0 || h == 0) return false;
            out = {Format::Jpeg, static_cast<int>(w), static_cast<int>(h)};
            return true;
        }
        // length counts its own two bytes but not the marker: a length of 16 moves on by 18.
        at += 2 + length;
    }
    return false;
}
}  // namespace

bool readHeader(std::string_view bytes, Header& out) {
    out = {};
    return readPng(bytes, out) || readJpeg(bytes, out);
}

}  // namespace td::image
