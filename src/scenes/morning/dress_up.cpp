#include "scenes/morning/dress_up.h"

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "scenes/morning/bed_room_sleeping_scene.h"
#include "scenes/morning/washroom_scene.h"
#include "services/sound_manager.h"

namespace td {


void DressUp::bind(Fields& f) {
    bindWardrobeFields(f);
    f.field("sounds_line", sounds_line).field("arrayOfCheerUps", arrayOfCheerUps).field("end_sound", end_sound);
    f.method("showSceneView", [this] { showSceneView(); }).method("CheckAllSceneDone", [this] { CheckAllSceneDone(); });
}

void DressUp::say(size_t line) {
    SoundManager* sm = SoundManager::instance();
    if (sm && line < sounds_line.size()) sm->PlayEffect(sounds_line[line]);
}

void DressUp::start() {
    WashroomScene::isBathSceneCompleted = true;
    isBagPackDone = true;
    BedRoomSleepingScene::isSleepingScenePlayed = true;
    LegacyDragDropScene::start();
    setUpWardrobe();
    if (Object* front = currentCharacterFront.get()) front->setActive(true);
    if (Object* side = currentCharacterSide.get()) side->setActive(false);
    stop = false;
    showHint({1.56f, 3.74f, 0}, 135.02f, {1.56f, 3.14f, 0});
    say(0);
    startRoutine(quietStart());
}

Routine DressUp::quietStart() {
    co_await wait(kQuietStart);
    for_sound = true;
}

void DressUp::OnTouchBegin() {
    location = screenToWorld(engine().input.touchPosition());
    location.z = 0;
    if (stop || isCabinTaskDone || !for_sound || touchOnUi()) return;
    dressingTouch();
}

void DressUp::openCabinDoor() {
    say(1);
    Object* door = cabinDoor.get();
    if (!door) return;
    tween::moveLocalX(*door, 1.4f, 3.0f).onComplete([this] {
        say(2);
        if (Object* b = buttonsArea.get()) b->setActive(true);
        if (Object* t = text.get()) t->setActive(true);
    });
}

void DressUp::cheerUp() {
    SoundManager* sm = SoundManager::instance();
    if (!sm || arrayOfCheerUps.empty()) return;
    int i = engine().random.range(0, static_cast<int>(arrayOfCheerUps.size()));
    sm->PlayEffect(arrayOfCheerUps[static_cast<size_t>(i)]);
}

void DressUp::showSceneView() {
    isCabinTaskDone = true;
    if (Object* b = showSceneViewButton.get()) b->setActive(false);
    hideHint();
    if (Object* b = buttonsArea.get()) b->setActive(false);
    if (Object* t = text.get()) t->setActive(false);  // "drag the clothes" no longer fits once it shuts
    if (SoundManager* sm = SoundManager::instance(); sm && !end_sound.empty()) sm->PlayEffect(end_sound[0]);
    if (Object* door = cabinDoor.get()) tween::moveLocalX(*door, -1.4f, 2.5f);
    zoomTo(0, 0, 5).onComplete([this] { CheckAllSceneDone(); });
}

void DressUp::CheckAllSceneDone() {
    if (!isCabinTaskDone || !isBagPackDone) return;
    BedRoomSleepingScene::isSleepingScenePlayed = false;
    WashroomScene::isBathSceneCompleted = false;
    BedroomScene::isBagPackDone = false;
    BedroomScene::isClothesChangeSelected = false;
    revealNextButton();
}

}  // namespace td
