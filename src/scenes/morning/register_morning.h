#pragma once

namespace td {
// Registers the wake-up scene's script and its static.
void registerMorning();
}  // namespace td
