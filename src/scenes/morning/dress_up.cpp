/*
 * Runs the dressing stage from its opening line to the next button. Starting marks the earlier
 * morning steps as done and keeps dressing() false for 2.3 seconds. Closing the wardrobe speaks
 * the end line, and CheckAllSceneDone, once the cabin task is done, clears four flags and reveals
 * the button.
 */
#include "scenes/morning/dress_up.h"

#include <algorithm>

#include "scenes/morning/bed_room_sleeping_scene.h"
#include "scenes/morning/bedroom_scene.h"
#include "scenes/morning/washroom_scene.h"
#include "services/sound.h"

namespace td {

void DressUp::bind(Fields& f) {
    bindWardrobe(f);
    f.field("sounds_line", sounds_line).field("arrayOfCheerUps", arrayOfCheerUps).field("end_sound", end_sound);
    f.field("doorHint", doorHint).field("for_sound", for_sound).state();
}

void DressUp::start() {
    WashroomScene::isBathSceneCompleted = true;
    // This class's own flag, separate from BedroomScene::isBagPackDone; CheckAllSceneDone tests
    // this one.
    isBagPackDone = true;
    BedRoomSleepingScene::isSleepingScenePlayed = true;
    WardrobeScene::start();
    setUpWardrobe();
    setActive(currentCharacterFront, true);
    setActive(currentCharacterSide, false);
    showHint(doorHint);
    // Lines a scene file leaves out stay quiet.
    sounds_line.resize(std::max<size_t>(sounds_line.size(), 3));
    // Padding to one entry keeps end_sound[0] valid in showSceneView.
    end_sound.resize(std::max<size_t>(end_sound.size(), 1));
    sound::say(sounds_line[0]);
    after(kQuietStart, [this] { for_sound = true; });
}

void DressUp::openCabinDoor() {
    sound::say(sounds_line[1]);
    slideDoorOpen(3.0f, [this] { sound::say(sounds_line[2]); });
}

void DressUp::cheerUp() { sound::cheer(arrayOfCheerUps); }

void DressUp::showSceneView() {
    sound::say(end_sound[0]);
    closeWardrobe(-1.4f, 2.5f);
}

void DressUp::CheckAllSceneDone() {
    if (!isCabinTaskDone || !isBagPackDone) return;
    BedRoomSleepingScene::isSleepingScenePlayed = false;
    WashroomScene::isBathSceneCompleted = false;
    // DressUp's own isBagPackDone is not cleared here.
    BedroomScene::isBagPackDone = false;
    BedroomScene::isClothesChangeSelected = false;
    revealNextButton();
}

}  // namespace td
