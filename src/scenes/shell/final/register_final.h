#pragma once

namespace td {
// Registers the final scene's script.
void registerFinal();
}  // namespace td
