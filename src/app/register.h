// The game's scripts and statics, registered by name for scene files, tests and the state dump.
#pragma once

namespace td {

void registerGame();

}  // namespace td
