/*
 * Registers two scripts by name and four WashroomScene flags by address.
 */
#include "scenes/morning/register_washroom.h"

#include "platform/scene/statics.h"
#include "scenes/morning/toilet_scene.h"
#include "scenes/morning/washroom_scene.h"

namespace td {

void registerWashroom() {
    registerScript<WashroomScene>("WashroomScene");
    registerScript<ToiletScene>("ToiletScene");
    // Set by ToiletScene when the lever is pulled after enough folded sheets are binned.
    Statics::add("WashroomScene.isToiletDone", &WashroomScene::isToiletDone);
    // Set by FacewashScene after the gargle.
    Statics::add("WashroomScene.isFacewashDone", &WashroomScene::isFacewashDone);
    Statics::add("WashroomScene.isBathDone", &WashroomScene::isBathDone);
    Statics::add("WashroomScene.isBathSceneCompleted", &WashroomScene::isBathSceneCompleted);
}

}  // namespace td
