/*
 * Registers both scripts under explicit names; FacewashScene records its completion in
 * WashroomScene::isFacewashDone, not a static of its own.
 */
#include "scenes/morning/register_bath.h"

#include "platform/scene/script.h"
#include "scenes/morning/bathroom_scene.h"
#include "scenes/morning/facewash_scene.h"

namespace td {

void registerBath() {
    registerScript<FacewashScene>("FacewashScene");
    registerScript<BathroomScene>("BathroomScene");
}

}  // namespace td
