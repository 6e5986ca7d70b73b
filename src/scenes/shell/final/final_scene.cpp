/*
 * Plays the closing scene as a chain of tween callbacks. start seats the children and drives the
 * bus in, busArrived sends them out at intervals, and walkToPlace and arrivedAtPlace run once per
 * child until the last arrival drives the bus off to busGone. characterCounter is the state they
 * share: it is both the next free place in the row and the number of children who have arrived.
 * The waving and the buttons run as separate routines that do not wait for the bus.
 */
#include "scenes/shell/final/final_scene.h"

#include "characters/character_manager.h"
#include "characters/chosen.h"
#include "interaction/drop_tests.h"
#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "services/gate/parental_gate.h"
#include "services/sound.h"

namespace td {

namespace {

// Gives null for an index outside the list as well as for an empty handle, so callers need one
// check for both.
Object* at(const std::vector<ObjRef>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void playState(Object* o, const char* state) {
    if (o && o->animator) o->animator->play(state);
}

}  // namespace

void FinalScene::bind(Fields& f) {
    f.field("arrayOfCharacterFront", arrayOfCharacterFront)
        .field("arrayOfCharacterSide", arrayOfCharacterSide)
        .field("arrayOfCharacterBack", arrayOfCharacterBack)
        .field("arrayOfPositionsInBus", arrayOfPositionsInBus)
        .field("busObject", busObject)
        .field("busSound", busSound)
        .field("walkingSound", walkingSound)
        .field("start_sound", start_sound)
        .field("goodByeSound", goodByeSound)
        .field("arrayOfButtons", arrayOfButtons)
        .field("packageName", packageName);
    f.method("RateUs", [this] { RateUs(); });
}

void FinalScene::start() {
    if (Scene* s = scene()) myCamera = s->mainCamera();
    engine().device.lockLandscape();

    // Only the chosen child puts on the chosen outfit; the others keep the look they are built with.
    if (Object* front = chosenChild(arrayOfCharacterFront))
        if (auto* m = front->script<CharacterFrontManager>()) m->enabled = true;
    if (Object* side = chosenChild(arrayOfCharacterSide))
        if (auto* m = side->script<CharacterSideManager>()) m->enabled = true;

    if (Object* bus = busObject.get()) {
        Ftyre = bus->child("Ftyre");
        Gtyre = bus->child("Gtyre");
        BusSmoke = bus->child("BusSmoke");
        // Only a warning, because later uses of these three handles check them first and the scene
        // plays on without wheels or smoke.
        if (!Ftyre || !Gtyre || !BusSmoke) log::warn("FinalScene: " + bus->path() + " lacks Ftyre, Gtyre or BusSmoke");
    }

    for (int i = 0; i < kChildren; ++i) {
        Object* side = at(arrayOfCharacterSide, i);
        Object* seat = at(arrayOfPositionsInBus, i);
        if (!side || !seat) continue;
        // Parented to the seat, the child rides in with the bus; the zero local position puts it
        // exactly on the seat.
        side->setParent(seat, false);
        side->localPosition = {0, 0, 0};
        side->setActive(true);
        setSortingLayerDeep(*side, SortingLayer::UI);  // seated inside the bus
    }
    // The row stands in front of the parked bus, so the waving children draw above it.
    for (const ObjRef& r : arrayOfCharacterFront)
        if (Object* front = r.get()) setSortingLayerDeep(*front, SortingLayer::Character);

    sound::loop(busSound);
    driveBus(kBusStopX, [this] { busArrived(); });

    startRoutine(waving());
    startRoutine(buttonsSlideIn());
}

// The wheels make two full turns and stop 0.1 s after the bus does. `arrived` hangs on the bus's
// own tween, so without a bus it is not called and the chain ends there.
void FinalScene::driveBus(float toX, std::function<void()> arrived) {
    for (const ObjRef& w : {Ftyre, Gtyre})
        if (Object* wheel = w.get()) tween::rotateBy(*wheel, -720.0f, 3.1f);
    if (Object* bus = busObject.get()) tween::moveX(*bus, toX, 3.0f).onComplete(*this, std::move(arrived));
}

void FinalScene::busArrived() {
    if (Object* smoke = BusSmoke.get()) particles::stop(*smoke);
    sound::stopLoop();
    sound::effect(start_sound);
    // The parked bus and whoever still sits in it go down to the scenery layer, keeping their
    // orders: the children who get off walk on the character layer, which would draw under a bus
    // left on the UI layer.
    if (Object* bus = busObject.get()) setSortingLayerDeep(*bus, SortingLayer::Default);

    characterCounter = 0;
    for (int i = 0; i < kChildren; ++i) {
        Object* side = at(arrayOfCharacterSide, i);
        if (!side) continue;
        // Off the bus's tree before it leaves, or the bus would carry the child along when it
        // drives away.
        side->setParent(nullptr, true);
        sound::loop(walkingSound);
        // Child i sets off i * 5 s after the bus stops, takes 3 s to the door and 3 s more to the
        // row. Child 0 is in place at about 6 s and child 1 reaches the door at about 8 s, so
        // characterCounter has already moved on when the next child reads it. Longer walks or a
        // shorter delay could send two children to one place.
        tween::moveX(*side, kDoorX, 3.0f)
            .delay(static_cast<float>(i) * 5.0f)
            .onStart(*side, [side] { raiseSorting(*side, 20); })
            .onComplete(*this, [this, i] { walkToPlace(i); });
    }
}

void FinalScene::walkToPlace(int child) {
    Object* side = at(arrayOfCharacterSide, child);
    if (!side) return;
    // Negating x mirrors the figure, so it turns round for the walk to the row.
    side->localScale = {-side->localScale.x, side->localScale.y, 1};
    Vec3 p = side->position();
    side->setPosition({p.x, kPavementY, 0});
    setSortingLayerDeep(*side, SortingLayer::Character);
    playState(side, "CHARACTER_SideWalking");
    // Places are filled in order of arrival: the counter picks the place, not the child's own
    // index.
    Object* place = at(arrayOfCharacterFront, characterCounter);
    if (!place) return;
    tween::move(*side, place->position(), 3.0f).onComplete(*this, [this, child] { arrivedAtPlace(child); });
}

// Swaps the walking side figure for the front figure standing at that place. The back figure is
// looked up by child, the front one by the counter, so the counter may only move on after both are
// done.
void FinalScene::arrivedAtPlace(int child) {
    Object* side = at(arrayOfCharacterSide, child);
    if (side) {
        if (Object* back = at(arrayOfCharacterBack, child)) back->setPosition(side->position());
        side->setActive(false);
    }
    if (Object* front = at(arrayOfCharacterFront, characterCounter)) {
        front->setActive(true);
        playState(front, "CharacterFront_Waving");
    }
    ++characterCounter;
    // The bus leaves on the fourth arrival exactly, so the departure starts once.
    if (characterCounter != kChildren) return;
    sound::stopLoop();
    sound::loop(busSound);
    // The exhaust puffs again as the engine pulls away (it stopped when the bus parked).
    if (Object* smoke = BusSmoke.get()) particles::play(*smoke);
    driveBus(kBusGoneX, [this] { busGone(); });
}

void FinalScene::busGone() {
    if (Object* smoke = BusSmoke.get()) particles::stop(*smoke);
    sound::stopLoop();
    if (Object* bye = goodByeSound.get()) bye->setActive(true);
}

Routine FinalScene::waving() {
    for (const ObjRef& r : arrayOfCharacterFront) {
        playState(r.get(), "CharacterFront_Waving");
        co_await wait(0.3f);
    }
}

// Button n starts at about n * 0.3 s and slides for 0.8 s, so neighbours overlap. An empty slot
// still takes its 0.3 s.
Routine FinalScene::buttonsSlideIn() {
    for (const ObjRef& r : arrayOfButtons) {
        if (Object* b = r.get()) tween::moveLocalY(*b, kButtonsY, 0.8f);
        co_await wait(0.3f);
    }
}

void FinalScene::RateUs() {
    sound::click();
    gate::ask(*this, [this] {
        // Set once the gate calls back, whether or not a rating is then given in the store.
        engine().settings.setInt("IsWeRated", 1);
        engine().device.openUrl("https://play.google.com/store/apps/details?id=" + packageName);
    });
}

}  // namespace td
