#include "platform/backend/sdl/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/render/svg_dashes.h"
#include "platform/render/svg_size.h"

namespace td {

namespace {

// Textures are filtered as they are, colour and alpha apart, so a faint edge pixel whose colour is
// off (the rasteriser's colours come back from premultiplied ones rounded at low alpha) or a clear
// one beside it of another colour draws a hairline wherever a piece lies over its own colour: a
// sleeve over its shirt. Each pixel that is not opaque takes the alpha-weighted colour of its
// neighbourhood, which the opaque pixels of the drawing decide.
void settleEdgeColours(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (f->BytesPerPixel != 4 || f->Amask == 0) return;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    const int w = s->w, h = s->h;
    auto row = [s](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); };
    auto opaque = [f](Uint32 p) { return (p & f->Amask) == f->Amask; };
    auto part = [](Uint32 p, Uint32 mask, Uint8 shift) { return static_cast<Uint64>((p & mask) >> shift); };
    const Uint32 rgb = f->Rmask | f->Gmask | f->Bmask;
    // The rows as they were, three at a time: the one being settled and its neighbours.
    std::vector<Uint32> was(static_cast<size_t>(w) * 3);
    auto kept = [&](int y) { return was.data() + static_cast<size_t>(y % 3) * static_cast<size_t>(w); };
    for (int y = 0; y < std::min(h, 2); ++y) std::copy(row(y), row(y) + w, kept(y));
    for (int y = 0; y < h; ++y) {
        if (y + 1 < h) std::copy(row(y + 1), row(y + 1) + w, kept(y + 1));
        const Uint32* mine = kept(y);
        if (std::all_of(mine, mine + w, opaque)) continue;  // most rows of most drawings
        Uint32* out = row(y);
        for (int x = 0; x < w; ++x) {
            if (opaque(mine[x])) continue;
            Uint64 r = 0, g = 0, b = 0, weight = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                const Uint32* line = kept(ny);
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    Uint32 p = line[nx];
                    Uint64 a = part(p, f->Amask, f->Ashift);
                    r += part(p, f->Rmask, f->Rshift) * a;
                    g += part(p, f->Gmask, f->Gshift) * a;
                    b += part(p, f->Bmask, f->Bshift) * a;
                    weight += a;
                }
            }
            if (weight == 0) continue;
            out[x] = (out[x] & ~rgb) | static_cast<Uint32>((r / weight) << f->Rshift) |
                     static_cast<Uint32>((g / weight) << f->Gshift) | static_cast<Uint32>((b / weight) << f->Bshift);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

}  // namespace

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
    settleEdgeColours(s);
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
