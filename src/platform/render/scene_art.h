// The images a scene will ask for and how big, read off its object tree before it is drawn, so
// the backend can rasterise them ahead. Inactive objects count (scenes switch them on as they
// go), and so do sprites held in script fields for swaps, at the size of the sprite they most
// likely replace.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/art_events.h"

namespace td {

class Scene;
class Assets;

enum class ArtScope : uint8_t {
    // Before the scene starts, from its file: everything, shown or not, except sets of
    // alternatives (siblings named alike but for a number, like the four children), since the
    // scene picks among them when it starts.
    Ahead,
    // Once it has started: what shows now, alternatives included.
    Shown,
};

// What shows now first, then what may show later; within each, largest first. Without repeats
// and without flat drawings (which need no raster).
std::vector<ArtRequest> sceneArt(Scene& scene, Vec2 screen, const Assets& assets, ArtScope scope);

}  // namespace td
