/*
 * Moves pictures between files, SDL surfaces and plain RGBA byte arrays. Both readers convert
 * whatever was loaded to 32-bit RGBA and copy it out row by row, so the result owns its pixels and
 * no surface outlives the call. Encoding goes the other way: a surface borrows the image's bytes
 * and SDL_image writes the PNG into a vector through a small custom stream. Failures return false
 * with a message in the error argument.
 */
#include "platform/backend/pixel_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/backend/sdl/svg_raster.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace td {

Color PixelImage::at(int x, int y) const {
    // Coordinates outside the picture read as transparent black, so callers may sample past the
    // edges.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Rows are packed with four bytes per pixel: in a picture 10 wide, pixel (3, 2) starts at byte
    // (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

namespace {

// Expects a surface already in RGBA32, since it copies four bytes per pixel without converting.
// Rows are copied one at a time because the surface's pitch may be wider than w * 4, while the
// output has no padding.
void copyOut(SDL_Surface* s, PixelImage& out) {
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4],
                    static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
}

bool isSvgFile(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold in a non-ASCII path.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

// Recovers the vector whose address vectorWriter stored in the stream. The stream only borrows it,
// so the vector must outlive the stream.
std::vector<uint8_t>& bytesOf(SDL_RWops* ctx) { return *static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1); }

// An SDL stream that appends what is written to a byte vector (SDL2 has no growing memory stream).
SDL_RWops* vectorWriter(std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(bytesOf(ctx).size()); };
    // Only "where is the end" is answered: a PNG writer never goes back.
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        // Writes only append, so the current position and the end are the same place: a zero
        // offset from either returns the size, and any other request fails with -1.
        return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(bytesOf(ctx).size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        const auto* p = static_cast<const uint8_t*>(data);
        bytesOf(ctx).insert(bytesOf(ctx).end(), p, p + size * count);
        // SDL expects the number of objects written, not the number of bytes.
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        // Frees only the stream itself; the bytes stay with the caller's vector.
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

bool readImageFile(const std::string& path, PixelImage& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    // RGBA32 names a byte order, not an integer layout, so memory holds R, G, B, A on either
    // endianness, as PixelImage::at reads it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        error = std::string("cannot convert ") + path + ": " + SDL_GetError();
        return false;
    }
    copyOut(s, out);
    SDL_FreeSurface(s);
    return true;
}

bool rasteriseImageFile(const std::string& path, int width, int height, PixelImage& out, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "cannot draw " + path + " at " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    SDL_Surface* loaded = nullptr;
    if (isSvgFile(path)) {
        // Only the width is given here. A drawing twice as wide as high, asked for at 64x64, comes
        // back as 64x32 and is then scaled to 64x64.
        loaded = rasteriseSvgFile(path, width);  // the drawing's own aspect; stretched below
    } else {
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (s && (s->w != width || s->h != height)) {
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (sized) {
            // Without this the scaled copy would be blended onto the new transparent surface,
            // changing the colours of half-transparent pixels instead of copying them with their
            // alpha.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            if (SDL_BlitScaled(s, nullptr, sized, nullptr) != 0) {
                SDL_FreeSurface(sized);
                sized = nullptr;
            }
        }
        SDL_FreeSurface(s);
        // If the target could not be made or the scaling failed, sized is null here, and the check
        // below reports the error.
        s = sized;
    }
    if (!s) {
        error = std::string("cannot draw ") + path + ": " + SDL_GetError();
        return false;
    }
    copyOut(s, out);
    SDL_FreeSurface(s);
    return true;
}

bool encodePng(const PixelImage& image, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    // The byte count must match the size exactly, because SDL will read width * height * 4 bytes
    // straight from the array.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        error = "no pixels to encode";
        return false;
    }
    // SDL only reads the pixels here, whatever the pointer's constness says.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                                        32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* rw = s ? vectorWriter(out) : nullptr;
    // The last argument hands the stream to SDL_image, which closes it when done; the close
    // callback above then frees it.
    const bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
    if (!ok) error = std::string("cannot encode a PNG: ") + (s ? IMG_GetError() : SDL_GetError());
    // The surface was made around existing memory, so freeing it leaves the image's pixels alone.
    if (s) SDL_FreeSurface(s);
    // A failed encode may have written part of a file already; the caller gets an empty vector
    // instead.
    if (!ok) out.clear();
    return ok;
}

}  // namespace td
