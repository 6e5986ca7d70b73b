/*
 * Registers the wake-up script by name and its played flag by address, under a key starting with
 * that name.
 */
#include "scenes/morning/register_morning.h"

#include "platform/scene/statics.h"
#include "scenes/morning/bed_room_sleeping_scene.h"

namespace td {

void registerMorning() {
    registerScript<BedRoomSleepingScene>("BedRoomSleepingScene");
    Statics::add("BedRoomSleepingScene.isSleepingScenePlayed", &BedRoomSleepingScene::isSleepingScenePlayed);
}

}  // namespace td
