#include "scenes/morning/bedroom_scene.h"

#include <algorithm>

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/ui.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/statics.h"
#include "platform/tween/tween_await.h"
#include "scenes/morning/bed_room_sleeping_scene.h"
#include "scenes/morning/washroom_scene.h"
#include "services/loading_scene.h"
#include "services/screen_fader.h"
#include "services/sound_manager.h"

namespace td {

namespace {

constexpr float kHintAngle = 135.02f;

SoundManager* sound() { return SoundManager::instance(); }
void playEffect(const AudioClip& clip) {
    if (SoundManager* sm = sound()) sm->PlayEffect(clip);
}
void playLoop(const AudioClip& clip) {
    if (SoundManager* sm = sound()) sm->PlayLoop(clip);
}
void click() {
    if (SoundManager* sm = sound()) sm->PlayEffect(sm->buttonClick);
}
void stopLoop() {
    if (SoundManager* sm = sound()) sm->StopLoop();
}
void setActive(const ObjRef& o, bool on) {
    if (Object* p = o.get()) p->setActive(on);
}
void playState(const ObjRef& o, const char* state) {
    if (Object* p = o.get(); p && p->animator) p->animator->play(state);
}
// Entry `i` of a list set with the scene, kept in range so a stale number shows the first entry.
ObjRef entry(const std::vector<ObjRef>& list, int i) {
    if (list.empty()) return {};
    return list[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))];
}
bool colliderHit(const ObjRef& area, Vec3 point) {
    Object* o = area.get();
    return o && LegacyDragDropScene::contains(*o, point, Bounds::Collider);
}

// Start and end of the swing a garment makes when its carousel moves on (local space).
struct Swing {
    float angle;
    Vec3 from, to;
};
constexpr Swing kSwings[kGarmentKinds] = {
    {9.977f, {0.1f, 0.56f, 0}, {-0.13f, 0.2f, 0}},         // shirt
    {-6.91f, {-1.866f, 1.382f, 0}, {-1.789f, 1.363f, 0}},  // tie
    {0, {-1.8f, -0.199f, 0}, {-1.8f, -0.33f, 0}},          // bottom
    {0, {-2.15f, -2.332f, 0}, {-2.14f, -2.43f, 0}},        // socks
    {0, {-2.04f, -3.76f, 0}, {-2.04f, -3.904f, 0}},        // shoes
};

const char* const kSettingKeys[kGarmentKinds] = {"selectedShirtNumber", "selectedTieNumber", "selectedShortNumber",
                                                 "selectedShokesNumber", "selectedShoesNumber"};

}  // namespace

// === the dressing stage both scenes share ========================================================

WardrobeScene::WardrobeScene() {
    stop = true;  // nothing reacts until the scene's start says so
    useCharacterLayer = true;
}

void WardrobeScene::bindWardrobeFields(Fields& f) {
    bindDragFields(f);
    f.field("arrayOfCharacterFront", arrayOfCharacterFront)
        .field("arrayOfCharacterSide", arrayOfCharacterSide)
        .field("cabinDoor", cabinDoor)
        .field("characterArea", characterArea)
        .field("buttonsArea", buttonsArea)
        .field("text", text)
        .field("showSceneViewButton", showSceneViewButton)
        .field("arrayOfShirts", arrayOfShirts)
        .field("arrayOfTies", arrayOfTies)
        .field("arrayOfShocks", arrayOfShocks)
        .field("arrayOfShoes", arrayOfShoes)
        .field("arrayOfShorts", arrayOfShorts)
        .field("arrayOfSkirts", arrayOfSkirts)
        .field("walkingSound", walkingSound)
        .field("arrayOfPentButtons", arrayOfPentButtons)
        .optional();
    f.method("ShowNextShirt", [this] { ShowNextShirt(); })
        .method("ShowNextTie", [this] { ShowNextTie(); })
        .method("ShowNextPent", [this] { ShowNextPent(); })
        .method("ShowNextShocks", [this] { ShowNextShocks(); })
        .method("ShowNextShoes", [this] { ShowNextShoes(); });
}

ObjRef& WardrobeScene::shown(Garment kind) {
    switch (kind) {
        case Garment::Shirt: return selectedShirt;
        case Garment::Tie: return selectedTie;
        case Garment::Pent: return selectedPent;
        case Garment::Shocks: return selectedShocks;
        case Garment::Shoes: break;
    }
    return selectedShoes;
}

int& WardrobeScene::shownNumber(Garment kind) {
    switch (kind) {
        case Garment::Shirt: return currentShirtNumber;
        case Garment::Tie: return currentTieNumber;
        case Garment::Pent: return currentPentNumber;
        case Garment::Shocks: return currentShocksNumber;
        case Garment::Shoes: break;
    }
    return currentShoesNumber;
}

std::vector<ObjRef>& WardrobeScene::listOf(Garment kind) {
    switch (kind) {
        case Garment::Shirt: return arrayOfShirts;
        case Garment::Tie: return arrayOfTies;
        case Garment::Pent: return arrayOfPent;
        case Garment::Shocks: return arrayOfShocks;
        case Garment::Shoes: break;
    }
    return arrayOfShoes;
}

bool WardrobeScene::allGarmentsOn() const {
    return std::all_of(arrayOfWorkDone.begin(), arrayOfWorkDone.end(), [](bool b) { return b; });
}

void WardrobeScene::setUpWardrobe() {
    int child = CharacterSelectionScene::selectedCharacterNumber;
    selectedShirt = entry(arrayOfShirts, 0);
    selectedTie = entry(arrayOfTies, 0);
    arrayOfPent = child < 2 ? arrayOfShorts : arrayOfSkirts;
    selectedPent = entry(arrayOfPent, 0);
    setActive(selectedPent, true);
    for (size_t i = 0; i < arrayOfPentButtons.size(); ++i) setActive(arrayOfPentButtons[i], (i == 0) == (child < 2));
    selectedShocks = entry(arrayOfShocks, 0);
    selectedShoes = entry(arrayOfShoes, 0);
    currentCharacterFront = entry(arrayOfCharacterFront, child);
    currentCharacterSide = entry(arrayOfCharacterSide, child);
}

bool WardrobeScene::touchOnUi() const { return uiObjectAt(engine(), engine().input.touchPosition()) != nullptr; }

TweenRef WardrobeScene::zoomTo(float x, float y, float size) {
    Object* cam = myCamera.get();
    if (!cam) return {};
    tween::move(*cam, {x, y, cam->position().z}, 1.0f);
    return tween::cameraSize(*cam, size, 1.0f);
}

void WardrobeScene::dressingTouch() {
    if (!isCabinDoorOpen) {
        Object* door = cabinDoor.get();
        if (door && contains(*door, location, Bounds::Sprite)) {
            click();
            isCabinDoorOpen = true;
            hideHint();
            openCabinDoor();
        }
        return;
    }
    // The tie hangs over the shirt, so it is tested first; shirts are hit by their collider.
    struct Test {
        Garment kind;
        Bounds bounds;
    };
    constexpr Test order[] = {{Garment::Tie, Bounds::Sprite},
                              {Garment::Shirt, Bounds::Collider},
                              {Garment::Pent, Bounds::Sprite},
                              {Garment::Shocks, Bounds::Sprite},
                              {Garment::Shoes, Bounds::Sprite}};
    for (const Test& t : order) {
        Object* g = shown(t.kind).get();
        if (g && contains(*g, location, t.bounds)) {
            heldGarment_ = t.kind;
            pickUp(*g);
            return;
        }
    }
}

bool WardrobeScene::garmentOf(const Object& item, Garment& kind) {
    for (int k = 0; k < kGarmentKinds; ++k) {
        auto g = static_cast<Garment>(k);
        if (shown(g).get() == &item) {
            kind = g;
            return true;
        }
    }
    return false;
}

bool WardrobeScene::dropGarment(Object& item) {
    Garment kind;
    Object* area = characterArea.get();
    return area && garmentOf(item, kind) && pivotInCollider(item, *area);
}

void WardrobeScene::putOn(Object& garment) {
    Garment kind;
    if (!garmentOf(garment, kind)) return;
    ObjRef g = &garment;
    tween::move(garment, previousPosition, 0.5f).onComplete([this, g] {
        if (Object* o = g.get()) {
            setSortingLayerDeep(*o, SortingLayer::Default);
            raiseSorting(*o, -100);
            hitEffect(*o);
        }
        stop = false;
    });
    // The child wears it at once, before the sample has flown home.
    int number = shownNumber(kind);
    if (Object* front = currentCharacterFront.get()) {
        if (auto* manager = front->script<CharacterFrontManager>()) {
            switch (kind) {
                case Garment::Shirt: manager->ChangeDressTo(number); break;
                case Garment::Tie: manager->ChangeTieTo(number); break;
                case Garment::Pent: manager->ChangeShortsTo(number); break;
                case Garment::Shocks: manager->ChangeShocksTo(number); break;
                case Garment::Shoes: manager->ChangeShoesTo(number); break;
            }
        }
    }
    engine().settings.setInt(kSettingKeys[static_cast<int>(kind)], number);
    arrayOfWorkDone[static_cast<size_t>(kind)] = true;
    if (allGarmentsOn()) setActive(showSceneViewButton, true);
}

void WardrobeScene::showNext(Garment kind) {
    std::vector<ObjRef>& list = listOf(kind);
    if (list.empty()) return;
    int& number = shownNumber(kind);
    setActive(shown(kind), false);
    number = (number + 1) % static_cast<int>(list.size());
    ObjRef next = list[static_cast<size_t>(number)];
    shown(kind) = next;
    Object* g = next.get();
    if (!g) return;
    g->setActive(true);
    if (!swingsIn(kind)) return;
    const Swing& s = kSwings[static_cast<int>(kind)];
    g->localEuler = {0, 0, s.angle};
    g->localPosition = s.from;
    tween::moveLocal(*g, s.to, 0.25f);
    tween::rotateLocal(*g, 0.0f, 0.25f);
}

// === the bedroom =================================================================================


BedroomScene* BedroomScene::instance() { return engine().services.find<BedroomScene>(); }

void BedroomScene::bind(Fields& f) {
    bindWardrobeFields(f);
    f.field("goToWashroomButton", goToWashroomButton)
        .field("bagPackArea", bagPackArea)
        .field("arrayOFBags", arrayOFBags)
        .field("bagSelectionButtons", bagSelectionButtons)
        .field("arrayOfStationaryItems", arrayOfStationaryItems)
        .field("cabinArea", cabinArea)
        .field("LetGoToWashroom", LetGoToWashroom)
        .field("bag_selection_sound", bag_selection_sound);
    f.method("GoToWashroomScene", [this] { GoToWashroomScene(); })
        .method("MoveSelectedBagToLeft", [this] { MoveSelectedBagToLeft(); })
        .method("MoveSelectedBagToRight", [this] { MoveSelectedBagToRight(); })
        .method("showSceneView", [this] { showSceneView(); })
        .method("BackFromBagMiniGame", [this] { BackFromBagMiniGame(); })
        .method("CheckAllSceneDone", [this] { CheckAllSceneDone(); });
}

void BedroomScene::start() {
    LegacyDragDropScene::start();
    engine().services.provide(*this);
    BedRoomSleepingScene::isSleepingScenePlayed = true;
    setUpWardrobe();

    for (const ObjRef& bag : arrayOFBags) setActive(bag, false);
    if (!arrayOFBags.empty())
        currentBagNumber = std::clamp(currentBagNumber.value(), 0, static_cast<int>(arrayOFBags.size()) - 1);
    selectedBagObject = entry(arrayOFBags, currentBagNumber);
    setActive(selectedBagObject, true);

    Object* front = currentCharacterFront.get();
    Object* side = currentCharacterSide.get();
    if (!WashroomScene::isBathSceneCompleted) {
        // First visit: the child stands in the room and only the washroom button reacts.
        if (front) {
            front->setPosition({-1, -1.32f, 0});
            front->setActive(true);
        }
        setActive(goToWashroomButton, true);
        return;
    }

    stop = false;
    auto placeSide = [side](Vec3 at) {
        if (!side) return;
        side->setPosition(at);
        side->localScale = {-side->localScale.x, side->localScale.y, 1};
        side->setActive(true);
    };
    if (isBagPackDone) {
        for (const ObjRef& item : arrayOfStationaryItems) setActive(item, false);
        if (isClothesChangeSelected && front) {
            // Back in the middle of dressing: the child already stands at the wardrobe, facing us,
            // so each garment put on shows at once.
            front->setPosition({0, -2.5f, 0});
            front->setActive(true);
        } else {
            placeSide({-2.86f, -2.83f, 0});
        }
        BackFromBagMiniGame();
    } else {
        placeSide({-11.24f, -6.29f, 0});
        showHint({0.3f, 0.96f, 0}, kHintAngle, {0.3f, 1.84f, 0});
    }
}

void BedroomScene::OnTouchBegin() {
    location = screenToWorld(engine().input.touchPosition());
    location.z = 0;
    if (stop || touchOnUi()) return;
    if (!WashroomScene::isBathSceneCompleted) return;

    if (!isBagPackDone) {
        if (!isBagPackingSelected) {
            if (colliderHit(bagPackArea, location)) startBagChoice();
            return;
        }
        if (!isBagPackSelected) {
            if (colliderHit(selectedBagObject, location)) openBag();
            return;
        }
        // The bag is open: the things on the desk can go into it right here.
        if (Object* item = firstHit(arrayOfStationaryItems, location, Bounds::Sprite)) pickUp(*item);
        return;
    }
    if (isCabinTaskDone) return;
    if (!isClothesChangeSelected) {
        if (colliderHit(cabinArea, location)) walkToWardrobe();
        return;
    }
    dressingTouch();
}

// --- first visit --------------------------------------------------------------------------------
void BedroomScene::GoToWashroomScene() {
    setActive(goToWashroomButton, false);
    playEffect(LetGoToWashroom);
    playLoop(walkingSound);
    startRoutine(walkToWashroom());
}

Routine BedroomScene::walkToWashroom() {
    Object* front = currentCharacterFront.get();
    Object* side = currentCharacterSide.get();
    if (front) {
        playState(front, "CharacterFront_Walking");
        co_await waitTween(tween::moveY(*front, -3.19f, 2.0f));
    }
    if (front && side) {
        front->setActive(false);
        side->setPosition(front->position());
        side->setActive(true);
        playState(side, "CHARACTER_SideWalking");
        co_await waitTween(tween::moveX(*side, -16.24f, 2.0f));
    }
    stopLoop();
    co_await wait(1.2f);
    if (ScreenFader* fader = ScreenFader::instance()) fader->FadingDirection = 1;
    LoadingScene::LoadScene(4);
}

// --- the bag ------------------------------------------------------------------------------------
void BedroomScene::startBagChoice() {
    click();
    stop = true;
    isBagPackingSelected = true;
    hideHint();
    playLoop(walkingSound);
    Object* side = currentCharacterSide.get();
    if (!side) {
        stop = false;
        return;
    }
    playState(side, "CHARACTER_SideWalking");
    ObjRef s = side;
    const Vec3 spot{-2.86f, -2.83f, 0};
    tween::jump(*side, spot, -1.5f, 1, 3.0f).onComplete([this, s, spot] {
        playState(s, "CHARACTER_Idle");
        if (Object* o = s.get()) o->localPosition = spot;
        stopLoop();
        zoomTo(0, 1.12f, 3.2f).onComplete([this] {
            setActive(bagSelectionButtons, true);
            playEffect(bag_selection_sound);
            stop = false;
        });
    });
}

void BedroomScene::moveBag(int step) {
    if (stopButtonTouch || arrayOFBags.empty()) return;
    stopButtonTouch = true;
    if (!hintShowing()) showHint({1.54f, 1.78f, 0}, kHintAngle, {1.54f, 2.45f, 0});
    for (const ObjRef& bag : arrayOFBags) setActive(bag, false);
    // The row stops at both ends: no wrap-around.
    currentBagNumber = std::clamp(currentBagNumber + step, 0, static_cast<int>(arrayOFBags.size()) - 1);
    selectedBagObject = entry(arrayOFBags, currentBagNumber);
    Object* bag = selectedBagObject.get();
    if (!bag) {
        stopButtonTouch = false;
        return;
    }
    bag->setActive(true);
    tween::pause(*bag);
    tween::jumpLocal(*bag, {1.82f, 2.95f, 0}, 1, 1, 1.0f).onComplete([this] { stopButtonTouch = false; });
}

void BedroomScene::openBag() {
    click();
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
    ScreenFader* fader = ScreenFader::instance();
    float seconds = fader ? fader->FadingSpeed : 0.8f;
    if (fader) fader->FadingDirection = 1;
    co_await waitRealtime(seconds);
    // A scene missing from this build leaves the child here, so uncover the room again.
    if (!engine().scenes.load(sceneName))
        if (ScreenFader* f = ScreenFader::instance()) f->FadingDirection = -1;
}

bool BedroomScene::isStationery(const Object& item) const {
    return std::any_of(arrayOfStationaryItems.begin(), arrayOfStationaryItems.end(),
                       [&](const ObjRef& r) { return r.get() == &item; });
}

bool BedroomScene::hintFor(const Object& item, Vec3& p1, float& angle, Vec3& p2) {
    if (!isStationery(item)) return false;  // no hint while dressing
    p1 = {1.56f, 1.78f, 0};
    angle = kHintAngle;
    p2 = {1.56f, 2.45f, 0};
    return true;
}

bool BedroomScene::dropTest(Object& item) {
    if (isStationery(item)) {
        Object* bag = selectedBagObject.get();
        return bag && pivotInSprite(item, *bag);
    }
    return dropGarment(item);
}

void BedroomScene::successSequence(Object& item) {
    if (isStationery(item)) packItem(item);
    else putOn(item);
}

void BedroomScene::packItem(Object& item) {
    ObjRef it = &item;
    tween::jump(item, {1.731f, 1.338f, 0}, 1, 1, 1.0f);
    tween::rotateBy(item, 360.0f, 1.0f).onComplete([this, it] {
        Object* o = it.get();
        if (!o) return;
        o->setActive(false);
        setSortingLayerDeep(*o, SortingLayer::Default);
        raiseSorting(*o, -100);
        hitEffect(*o);
        std::erase_if(arrayOfStationaryItems, [o](const ObjRef& r) { return r.get() == o; });
        stop = false;
        if (!arrayOfStationaryItems.empty()) return;
        if (Object* bag = selectedBagObject.get()) {
            if (Object* cap = bag->child("Cap")) cap->setActive(true);
            if (Object* open = bag->child("CapOpen")) open->setActive(false);
        }
        isBagPackDone = true;
        zoomTo(0, 0, 5).onComplete([this] { pointAtWardrobe(); });
        CheckAllSceneDone();
    });
}

void BedroomScene::BackFromBagMiniGame() {
    zoomTo(0, 0, 5).onComplete([this] { pointAtWardrobe(); });
    CheckAllSceneDone();
}

void BedroomScene::pointAtWardrobe() { showHint({4.09f, 3.74f, 0}, kHintAngle, {4.09f, 3.14f, 0}); }

// --- the wardrobe -------------------------------------------------------------------------------
void BedroomScene::walkToWardrobe() {
    click();
    isClothesChangeSelected = true;
    hideHint();
    playLoop(walkingSound);
    zoomTo(-0.17f, -0.1f, 4.8f);
    Object* side = currentCharacterSide.get();
    if (!side) return;
    playState(side, "CHARACTER_SideWalking");
    ObjRef s = side;
    tween::move(*side, {0, -2.5f, 0}, 2.0f).onComplete([this, s] {
        playState(s, "CHARACTER_Idle");
        stopLoop();
        Object* sideNow = s.get();
        if (sideNow) sideNow->setActive(false);
        if (Object* front = currentCharacterFront.get(); front && sideNow) {
            front->setPosition(sideNow->position());
            front->setActive(true);
        }
        startRoutine(leaveFor(kDressUpScene));
    });
}

void BedroomScene::openCabinDoor() {
    Object* door = cabinDoor.get();
    if (!door) return;
    tween::moveLocalX(*door, 1.4f, 1.0f).onComplete([this] {
        setActive(buttonsArea, true);
        setActive(text, true);
    });
}

void BedroomScene::showSceneView() {
    isCabinTaskDone = true;
    setActive(showSceneViewButton, false);
    hideHint();
    setActive(buttonsArea, false);
    setActive(text, false);  // "drag the clothes" no longer fits once the wardrobe shuts
    if (Object* door = cabinDoor.get()) tween::moveLocalX(*door, -1.67f, 1.0f);
    zoomTo(0, 0, 5).onComplete([this] { CheckAllSceneDone(); });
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
