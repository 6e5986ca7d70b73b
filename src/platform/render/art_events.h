// What the backend did with images in a frame, for the frame statistics, and what it is asked to
// have ready before a scene shows.
#pragma once
#include <string>

#include "platform/core/math.h"

namespace td {

// An image shown `pixels` big, as a draw command asks for it.
struct ArtRequest {
    std::string texture;  // asset path
    Vec2 pixels;
};

struct ArtEvent {
    enum class Kind : uint8_t {
        Rasterised,  // vector art drawn into pixels
        Decoded,     // a raster read back from the disk cache instead
        Loaded,      // a PNG asset read
        Uploaded,    // a raster made ahead (on a worker) turned into a texture
        Waited,      // the frame waited for a worker still making a raster it needed
        Evicted,     // a texture dropped to stay within the memory budget
        Font,        // a font opened at a size
        Text,        // a label rendered
    };
    Kind kind = Kind::Rasterised;
    std::string file;  // full path
    int width = 0, height = 0;
    float ms = 0;
    bool onMainThread = true;  // false: a worker did it, off the frame
};

const char* artEventName(ArtEvent::Kind kind);

}  // namespace td
