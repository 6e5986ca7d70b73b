/*
 * Makes the playground's script types and the hub's flag known to the engine in a single call.
 */
#include "scenes/playground/register.h"

#include "platform/scene/statics.h"
#include "scenes/playground/dead_line_script.h"
#include "scenes/playground/horse_riding_scene.h"
#include "scenes/playground/playground_scene.h"
#include "scenes/playground/see_saw_scene.h"
#include "scenes/playground/sliding_scene.h"
#include "scenes/playground/trampoline_characters.h"
#include "scenes/playground/trampoline_collider.h"
#include "scenes/playground/trampoline_scene.h"

namespace td {

void registerPlayground() {
    registerScript<PlaygroundScene>();
    registerScript<HorseRidingScene>();
    registerScript<TrampolineScene>();
    registerScript<TrampolineCollider>();
    registerScript<trampoline_characters>();
    registerScript<deadLineScript>();
    registerScript<SlidingScene>();
    registerScript<SeeSawScene>();

    // The flag is a static shared by all visits to the hub, not a field of a scene object, so it
    // is registered apart from the scripts.
    Statics::add(PlaygroundScene::isAnyRideTaken, Statics::Scope::Day);
}

}  // namespace td
