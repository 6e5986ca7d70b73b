#pragma once

namespace td {
// The characters' scripts and the chosen child and outfit.
void registerCharacters();
}  // namespace td
