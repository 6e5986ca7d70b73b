/*
 * Hands out one bit per layer name in order of first use and joins bits into collision masks.
 * Names are never removed, so a bit stays valid once given.
 */
#include "platform/physics/physics_layers.h"

#include <algorithm>

#include "platform/core/log.h"

namespace td {
namespace {
constexpr size_t kMaxLayers = 16;
const char* kDefault = "Default";
}  // namespace

PhysicsLayers::PhysicsLayers() : names_{kDefault} {}

uint16_t PhysicsLayers::bit(const std::string& name) {
    const std::string& n = name.empty() ? std::string(kDefault) : name;
    auto it = std::find(names_.begin(), names_.end(), n);
    // The place in the list is the bit: the third name has index 2 and gives 1 << 2 = 4.
    if (it != names_.end()) return static_cast<uint16_t>(1u << (it - names_.begin()));
    if (names_.size() < kMaxLayers) {
        names_.push_back(n);
        return static_cast<uint16_t>(1u << (names_.size() - 1));
    }
    if (std::find(refused_.begin(), refused_.end(), n) == refused_.end()) {
        refused_.push_back(n);
        log::error("physics: more than 16 layers in one scene; \"" + n + "\" is taken as \"Default\"");
    }
    // Bit 0 belongs to "Default", which the constructor puts first.
    return 1;
}

uint16_t PhysicsLayers::mask(const std::vector<std::string>& names) {
    if (names.empty()) return 0xFFFF;
    uint16_t m = 0;
    for (const std::string& n : names) m = static_cast<uint16_t>(m | bit(n));
    return m;
}

}  // namespace td
