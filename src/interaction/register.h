#pragma once

namespace td {
// The scene kit's scripts.
void registerInteraction();
}  // namespace td
