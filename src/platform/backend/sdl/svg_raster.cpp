#include "platform/backend/sdl/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/render/svg_dashes.h"
#include "platform/render/svg_size.h"

namespace td {

SDL_Surface* rasteriseSvgFile(const std::string& file, int width) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        IMG_SetError("cannot open %s", file.c_str());
        return nullptr;
    }
    std::string text = expandDashedStrokes(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;  // height follows the drawing's aspect
    if (rw) SDL_RWclose(rw);
    if (!s) return nullptr;
    int w = std::min(s->w, width), h = s->h;
    if (std::optional<float> aspect = svgAspectOfText(text); aspect && *aspect > 0)
        h = std::clamp(static_cast<int>(std::lround(static_cast<float>(width) / *aspect)), 1, s->h);
    if (w == s->w && h == s->h) return s;
    // The rounded-up edge holds only a sliver of the drawing: cut off, not squeezed in.
    SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
    if (cut) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect src{0, 0, w, h};
        SDL_BlitSurface(s, &src, cut, nullptr);
    }
    SDL_FreeSurface(s);
    return cut;
}

}  // namespace td
