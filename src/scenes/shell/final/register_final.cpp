/*
 * Ties the name "FinalScene" to its class with a single registration call.
 */
#include "scenes/shell/final/register_final.h"

#include "scenes/shell/final/final_scene.h"

namespace td {

void registerFinal() { registerScript<FinalScene>("FinalScene"); }

}  // namespace td
