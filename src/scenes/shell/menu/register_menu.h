#pragma once

namespace td {
// Registers the main menu's scripts and their statics.
void registerMenu();
}  // namespace td
