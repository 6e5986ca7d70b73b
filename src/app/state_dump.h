// The JSON state dump: the running scene and history, statics, settings, clips played, game
// speed, the fader's opacity, every object of the scene and the kept root, and the scripts with
// their bound fields.
#pragma once
#include <string>

namespace td {

struct Engine;

std::string dumpState(Engine& engine);

}  // namespace td
