/*
 * Registers the morning's seven scene scripts, then nine statics, all with Day scope. The scripts
 * are passed by type alone, with no name given. The bedroom and dress-up statics are declared with
 * their own key, such as "DressUp.isBagPackDone", so none is repeated here.
 */
#include "scenes/morning/register.h"

#include "scenes/morning/bathroom_scene.h"
#include "scenes/morning/bed_room_sleeping_scene.h"
#include "scenes/morning/bedroom_scene.h"
#include "scenes/morning/dress_up.h"
#include "scenes/morning/facewash_scene.h"
#include "scenes/morning/toilet_scene.h"
#include "scenes/morning/washroom_scene.h"

namespace td {

void registerMorning() {
    registerScript<BedRoomSleepingScene>();
    registerScript<BedroomScene>();
    registerScript<WashroomScene>();
    registerScript<ToiletScene>();
    registerScript<FacewashScene>();
    registerScript<BathroomScene>();
    registerScript<DressUp>();

    Statics::add(BedRoomSleepingScene::isSleepingScenePlayed, Statics::Scope::Day);
    Statics::add(BedroomScene::currentBagNumber, Statics::Scope::Day);
    Statics::add(BedroomScene::isBagPackDone, Statics::Scope::Day);
    Statics::add(BedroomScene::isClothesChangeSelected, Statics::Scope::Day);
    Statics::add(WashroomScene::isToiletDone, Statics::Scope::Day);
    Statics::add(WashroomScene::isFacewashDone, Statics::Scope::Day);
    Statics::add(WashroomScene::isBathDone, Statics::Scope::Day);
    Statics::add(WashroomScene::isBathSceneCompleted, Statics::Scope::Day);
    // Has its own key beside BedroomScene.isBagPackDone, so each of the two needs its own entry.
    Statics::add(DressUp::isBagPackDone, Statics::Scope::Day);
}

}  // namespace td
