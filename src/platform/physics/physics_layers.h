// Named physics layers behind Box2D's 16 category bits. Each world numbers the names its scene
// uses as it meets them; "Default" (or no name) is always the first.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace td {

class PhysicsLayers {
public:
    PhysicsLayers();
    // The category bit of a layer. A name past the 16th logs once and falls back to "Default".
    uint16_t bit(const std::string& name);
    // The layers a collider meets: every one for an empty list.
    uint16_t mask(const std::vector<std::string>& names);

private:
    std::vector<std::string> names_;
    std::vector<std::string> refused_;
};

}  // namespace td
