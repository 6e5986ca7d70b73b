#include "platform/backend/pixel_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace td {

Color PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool readImageFile(const std::string& path, PixelImage& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        error = std::string("cannot convert ") + path + ": " + SDL_GetError();
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4],
                    static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace td
