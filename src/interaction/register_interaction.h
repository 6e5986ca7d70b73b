#pragma once

namespace td {
// Registers the drag kit's own scripts.
void registerInteraction();
}  // namespace td
