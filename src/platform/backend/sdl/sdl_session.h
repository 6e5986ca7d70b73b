// SDL and its image and font libraries, started for as long as a backend lives.
#pragma once
#include <string>

#include <SDL.h>

namespace td {

class SdlSession {
public:
    // False with `error` set when SDL itself does not start; image and font trouble is logged
    // and only costs those features.
    bool start(Uint32 subsystems, std::string& error);
    ~SdlSession();

private:
    bool sdl_ = false, image_ = false, ttf_ = false;
};

}  // namespace td
