/*
 * Converts between encoded pictures and tightly packed RGBA pixels by way of SDL surfaces.
 * Decoding relies on a header parsed beforehand, which names the format and the size the result
 * must have. Both ways report failure by false and an error text.
 */
#include "platform/image/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace td::image {

bool decode(std::string_view bytes, const Header& header, PixelImage& out, std::string& error) {
    const char* type = header.format == Format::Png ? "PNG" : header.format == Format::Jpeg ? "JPG" : nullptr;
    if (!type) {
        error = "not a PNG or JPEG picture";
        return false;
    }
    // Reads the caller's bytes in place. The 1 passed to the loader below makes it close this
    // reader, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The type is the one the header showed: SDL_image never guesses another loader from the bytes.
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
    if (!loaded) {
        error = std::string("the picture does not decode: ") + IMG_GetError();
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        error = std::string("cannot convert the picture: ") + SDL_GetError();
        return false;
    }
    // Checked before out is touched, so a failed decode leaves it as it was.
    if (s->w != header.width || s->h != header.height) {
        error = "the picture decodes to another size than its header says";
        SDL_FreeSurface(s);
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    SDL_LockSurface(s);
    // Copied row by row because a surface row may be padded: 3 pixels need 12 bytes, but pitch can
    // be larger.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4],
                    static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool writePng(const PixelImage& image, const std::string& path, std::string& error) {
    // The surface below trusts the given size, so a buffer of another length would be read out of
    // bounds.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        error = "no pixels to write";
        return false;
    }
    // Wraps the pixels without copying; SDL wants a non-const pointer, and freeing the surface
    // leaves them with the image.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = std::string("cannot wrap the pixels: ") + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = std::string("cannot write ") + path + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace td::image
