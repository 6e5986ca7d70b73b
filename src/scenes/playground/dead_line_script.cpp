/*
 * Passes a trigger contact on to the current trampoline scene as a fall, if one exists.
 */
#include "scenes/playground/dead_line_script.h"

#include "scenes/playground/trampoline_scene.h"

namespace td {

void deadLineScript::onTriggerEnter(Object*) {
    if (TrampolineScene* scene = TrampolineScene::instance()) scene->fell();
}

}  // namespace td
