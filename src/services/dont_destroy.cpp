/*
 * Hands the script's object to the scene manager to keep as it wakes.
 */
#include "services/dont_destroy.h"

#include "platform/engine.h"

namespace td {

void DontDestroy::awake() { engine().scenes.keep(object()); }

}  // namespace td
