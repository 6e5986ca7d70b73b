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

    Statics::add(BedRoomSleepingScene::isSleepingScenePlayed);
    Statics::add(BedroomScene::currentBagNumber);
    Statics::add(BedroomScene::isBagPackDone);
    Statics::add(BedroomScene::isClothesChangeSelected);
    Statics::add(WashroomScene::isToiletDone);
    Statics::add(WashroomScene::isFacewashDone);
    Statics::add(WashroomScene::isBathDone);
    Statics::add(WashroomScene::isBathSceneCompleted);
    Statics::add(DressUp::isBagPackDone);
}

}  // namespace td
