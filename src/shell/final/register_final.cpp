/*
 * Registers the FinalScene script under its text name.
 */
#include "shell/final/register_final.h"

#include "shell/final/final_scene.h"

namespace td {

void registerFinal() { registerScript<FinalScene>("FinalScene"); }

}  // namespace td
