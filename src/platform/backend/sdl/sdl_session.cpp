/*
 * Brings up SDL first, then its image and font libraries, noting each success in a flag so that
 * the destructor shuts down just what started, in reverse order.
 */
#include "platform/backend/sdl/sdl_session.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/core/log.h"

namespace td {

bool SdlSession::start(Uint32 subsystems, std::string& error) {
    if (SDL_Init(subsystems) != 0) {
        error = std::string("SDL does not start: ") + SDL_GetError();
        return false;
    }
    sdl_ = true;
    // IMG_Init returns the formats that are ready, so the PNG bit itself is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) log::warn(std::string("PNG support missing: ") + IMG_GetError());
    else image_ = true;
    if (TTF_Init() != 0) log::warn(std::string("text drawing unavailable: ") + TTF_GetError());
    else ttf_ = true;
    return true;
}

SdlSession::~SdlSession() {
    if (ttf_) TTF_Quit();
    if (image_) IMG_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace td
