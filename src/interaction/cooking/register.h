#pragma once

namespace td {
// The cooking parts of the scene kit.
void registerCooking();
}  // namespace td
