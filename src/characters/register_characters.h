#pragma once

namespace td {
// Registers the character scripts and their statics.
void registerCharacters();
}  // namespace td
