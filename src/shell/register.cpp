#include "shell/register.h"

// Registers the game's scripts and statics by name.
namespace td {
void registerGame() {}
}  // namespace td
