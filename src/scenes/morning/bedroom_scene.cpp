#include "scenes/morning/bedroom_scene.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_await.h"
#include "scenes/morning/bed_room_sleeping_scene.h"
#include "scenes/morning/washroom_scene.h"
#include "services/loading_scene.h"
#include "services/screen_fader.h"
#include "services/sound.h"

namespace td {

namespace {
// The room's marks are where the child's feet go; a character's position is its centre, 2.1 above
// its feet.
constexpr float kFeetBelowCentre = 2.1f;
constexpr Vec3 standingOn(float x, float feetY) { return {x, feetY + kFeetBelowCentre, 0}; }
// On the rug, left of the washroom button.
constexpr Vec3 kFirstVisitSpot = standingOn(-2.2f, -2.3f);
constexpr float kWalkDownToY = standingOn(0, -3.6f).y;
constexpr float kOutOfTheRoomX = -16.24f;
// Beside the desk, feet on the floor still in view while the camera frames the bags.
constexpr Vec3 kByTheDesk = standingOn(-2.86f, -1.9f);
constexpr Vec3 kOutOfView = standingOn(-11.24f, -6.29f);
// On the floor in front of the wardrobe, just left of the garments on its shelves.
constexpr Vec3 kAtTheWardrobe = standingOn(2.0f, -2.5f);
constexpr Vec3 kBagHop{1.82f, 2.95f, 0};  // in the bags' parent space
constexpr Vec3 kIntoTheBag{1.731f, 1.338f, 0};
}  // namespace

BedroomScene::BedroomScene() { arrows_.mirrorInto(&stopButtonTouch); }

BedroomScene* BedroomScene::instance() { return engine().services.find<BedroomScene>(); }

void BedroomScene::bind(Fields& f) {
    bindWardrobe(f);
    f.field("goToWashroomButton", goToWashroomButton)
        .field("bagPackArea", bagPackArea)
        .field("arrayOFBags", arrayOFBags)
        .field("bagSelectionButtons", bagSelectionButtons)
        .field("arrayOfStationaryItems", arrayOfStationaryItems)
        .field("cabinArea", cabinArea)
        .field("LetGoToWashroom", LetGoToWashroom)
        .field("bag_selection_sound", bag_selection_sound)
        .field("bagAreaHint", bagAreaHint)
        .field("bagHint", bagHint)
        .field("wardrobeHint", wardrobeHint);
    f.field("selectedBagObject", selectedBagObject).state()
        .field("isBagPackingSelected", isBagPackingSelected).state()
        .field("isBagPackSelected", isBagPackSelected).state()
        .field("stopButtonTouch", stopButtonTouch).state();
    f.method("GoToWashroomScene", [this] { GoToWashroomScene(); })
        .method("MoveSelectedBagToLeft", [this] { MoveSelectedBagToLeft(); })
        .method("MoveSelectedBagToRight", [this] { MoveSelectedBagToRight(); })
        .method("BackFromBagMiniGame", [this] { BackFromBagMiniGame(); });
}

void BedroomScene::start() {
    WardrobeScene::start();
    engine().services.provide(*this);
    BedRoomSleepingScene::isSleepingScenePlayed = true;
    setUpWardrobe();

    for (const ObjRef& bag : arrayOFBags) setActive(bag, false);
    if (!arrayOFBags.empty()) {
        currentBagNumber = std::clamp(currentBagNumber.value(), 0, static_cast<int>(arrayOFBags.size()) - 1);
        selectedBagObject = arrayOFBags[static_cast<size_t>(currentBagNumber.value())];
        setActive(selectedBagObject, true);
    }

    Object* front = currentCharacterFront.get();
    Object* side = currentCharacterSide.get();
    if (!WashroomScene::isBathSceneCompleted) {
        // First visit: the child stands in the room and only the washroom button answers.
        if (front) {
            front->setPosition(kFirstVisitSpot);
            front->setActive(true);
        }
        setActive(goToWashroomButton, true);
        finish();
        return;
    }

    auto placeSide = [side](Vec3 at) {
        if (!side) return;
        side->setPosition(at);
        side->localScale = {-side->localScale.x, side->localScale.y, 1};
        side->setActive(true);
    };
    if (!isBagPackDone) {
        placeSide(kOutOfView);
        showHint(bagAreaHint);
        return;
    }
    for (const ObjRef& item : arrayOfStationaryItems) setActive(item, false);
    if (isClothesChangeSelected && front) {
        // Back in the middle of dressing: the child already stands at the wardrobe, facing us, so
        // each garment put on shows at once.
        front->setPosition(kAtTheWardrobe);
        front->setActive(true);
    } else {
        placeSide(kByTheDesk);
    }
    BackFromBagMiniGame();
}

// --- which part answers when ---------------------------------------------------------------------
// The bag stages run until the bag is packed; the wardrobe's after that.
bool BedroomScene::offers(Object& part) {
    const bool bagStage = !isBagPackDone;
    if (&part == bagPackArea.get()) return bagStage && !isBagPackingSelected;
    if (&part == selectedBagObject.get()) return bagStage && isBagPackingSelected && !isBagPackSelected;
    if (isStationery(part)) return bagStage && isBagPackSelected;
    if (&part == cabinArea.get()) return !bagStage && !isCabinTaskDone && !isClothesChangeSelected;
    return WardrobeScene::offers(part);
}

void BedroomScene::onTapped(Object& target) {
    if (&target == bagPackArea.get()) startBagChoice();
    else if (&target == selectedBagObject.get()) openBag();
    else if (&target == cabinArea.get()) walkToWardrobe();
    else WardrobeScene::onTapped(target);
}

void BedroomScene::onDroppedOn(Object& item, Object& target) {
    if (isStationery(item)) packItem(item);
    else WardrobeScene::onDroppedOn(item, target);
}

bool BedroomScene::isStationery(const Object& item) const {
    return std::any_of(arrayOfStationaryItems.begin(), arrayOfStationaryItems.end(),
                       [&](const ObjRef& r) { return r.get() == &item; });
}

// --- first visit ---------------------------------------------------------------------------------
void BedroomScene::GoToWashroomScene() {
    setActive(goToWashroomButton, false);
    sound::say(LetGoToWashroom);
    sound::loop(walkingSound);
    startRoutine(walkToWashroom());
}

Routine BedroomScene::walkToWashroom() {
    Object* front = currentCharacterFront.get();
    Object* side = currentCharacterSide.get();
    if (front) {
        playState(front, "CharacterFront_Walking");
        co_await waitTween(tween::moveY(*front, kWalkDownToY, 2.0f));
    }
    if (front && side) {
        front->setActive(false);
        side->setPosition(front->position());
        side->setActive(true);
        playState(side, "CHARACTER_SideWalking");
        co_await waitTween(tween::moveX(*side, kOutOfTheRoomX, 2.0f));
    }
    sound::stopLoop();
    co_await wait(1.2f);
    if (ScreenFader* fader = ScreenFader::instance()) fader->FadingDirection = 1;
    LoadingScene::LoadScene(4);
}

// --- the bag -------------------------------------------------------------------------------------
// The child dips over to the desk and the view comes up close to the bags; no touch meanwhile.
void BedroomScene::startBagChoice() {
    isBagPackingSelected = true;
    hideHint();
    sound::loop(walkingSound);
    Object* side = currentCharacterSide.get();
    if (!side) return;
    playState(side, "CHARACTER_SideWalking");
    lockDuring(sequence()
                   .then(tween::jump(*side, kByTheDesk, -1.5f, 1, 3.0f))
                   .call(*side, [side] {
                       playState(side, "CHARACTER_Idle");
                       side->localPosition = kByTheDesk;
                       sound::stopLoop();
                   })
                   .then(zoomTo(0, 1.12f, 3.2f))
                   .call([this] {
                       setActive(bagSelectionButtons, true);
                       sound::say(bag_selection_sound);
                   }));
}

void BedroomScene::moveBag(int step) {
    if (stopButtonTouch || arrayOFBags.empty()) return;
    if (!hintShowing()) showHint(bagHint);
    for (const ObjRef& bag : arrayOFBags) setActive(bag, false);
    // The row stops at both ends: no wrap-around.
    currentBagNumber = std::clamp(currentBagNumber + step, 0, static_cast<int>(arrayOFBags.size()) - 1);
    selectedBagObject = arrayOFBags[static_cast<size_t>(currentBagNumber.value())];
    Object* bag = selectedBagObject.get();
    if (!bag) return;
    bag->setActive(true);
    tween::pause(*bag);
    arrows_.holdDuring(sequence().then(tween::jumpLocal(*bag, kBagHop, 1, 1, 1.0f)));
}

void BedroomScene::openBag() {
    isBagPackSelected = true;
    hideHint();
    setActive(bagSelectionButtons, false);
    if (Object* bag = selectedBagObject.get()) {
        if (Object* cap = bag->child("Cap")) cap->setActive(false);
        if (Object* open = bag->child("CapOpen")) open->setActive(true);
    }
    startRoutine(leaveFor(kBagGameScene));
}

Routine BedroomScene::leaveFor(std::string sceneName) {
    co_await coverScreen();
    // A scene missing from this build leaves the child here, so uncover the room again.
    if (!engine().scenes.load(sceneName))
        if (ScreenFader* f = ScreenFader::instance()) f->FadingDirection = -1;
}

// Packing in the room, on touches between opening the bag and leaving: each thing jumps in with a
// turn; the last one closes the bag.
void BedroomScene::packItem(Object& item) {
    lockDuring(sequence()
                   .then(tween::jump(item, kIntoTheBag, 1, 1, 1.0f))
                   .with(tween::rotateBy(item, 360.0f, 1.0f))
                   .call(item, [this, &item] {
                       item.setActive(false);
                       lower(item);
                       hitEffect(item);
                       std::erase_if(arrayOfStationaryItems, [&](const ObjRef& r) { return r.get() == &item; });
                       if (!arrayOfStationaryItems.empty()) return;
                       if (Object* bag = selectedBagObject.get()) {
                           if (Object* cap = bag->child("Cap")) cap->setActive(true);
                           if (Object* open = bag->child("CapOpen")) open->setActive(false);
                       }
                       isBagPackDone = true;
                       BackFromBagMiniGame();  // the room as the bag game leaves it
                   }));
}

void BedroomScene::BackFromBagMiniGame() {
    zoomTo(0, 0, 5).call([this] { showHint(wardrobeHint); });
    CheckAllSceneDone();
}

// --- the wardrobe --------------------------------------------------------------------------------
void BedroomScene::walkToWardrobe() {
    isClothesChangeSelected = true;
    hideHint();
    sound::loop(walkingSound);
    zoomTo(-0.17f, -0.1f, 4.8f);
    Object* side = currentCharacterSide.get();
    if (!side) return;
    playState(side, "CHARACTER_SideWalking");
    tween::move(*side, kAtTheWardrobe, 2.0f).onComplete(*this, [this] {
        Object* sideNow = currentCharacterSide.get();
        playState(sideNow, "CHARACTER_Idle");
        sound::stopLoop();
        if (sideNow) sideNow->setActive(false);
        if (Object* front = currentCharacterFront.get(); front && sideNow) {
            front->setPosition(sideNow->position());
            front->setActive(true);
        }
        startRoutine(leaveFor(kDressUpScene));
    });
}

void BedroomScene::CheckAllSceneDone() {
    if (!isCabinTaskDone || !isBagPackDone) return;
    BedRoomSleepingScene::isSleepingScenePlayed = false;
    WashroomScene::isBathSceneCompleted = false;
    isBagPackDone = false;
    currentBagNumber = 0;
    revealNextButton();
}

}  // namespace td
