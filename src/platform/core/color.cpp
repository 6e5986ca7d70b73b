/*
 * Turns hex colour text into float channels; the output is written only once the whole text has
 * been accepted.
 */
#include <cstring>

#include "platform/core/math.h"

namespace td {
namespace {
int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

bool parseHexColor(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    int v[8];
    // Stops at eight digits to stay inside v; the length tests below refuse longer text.
    for (size_t i = 0; i < n && i < 8; ++i)
        if ((v[i] = hexDigit(text[1 + i])) < 0) return false;
    if (n == 3) {
        // One digit stands for a doubled pair: 8 gives 8 * 17 = 136, the same as 88.
        out = {v[0] * 17 / 255.0f, v[1] * 17 / 255.0f, v[2] * 17 / 255.0f, 1};
        return true;
    }
    if (n != 6 && n != 8) return false;
    auto byte = [&](int i) { return (v[i * 2] * 16 + v[i * 2 + 1]) / 255.0f; };
    out = {byte(0), byte(1), byte(2), n == 8 ? byte(3) : 1.0f};
    return true;
}

}  // namespace td
