/*
 * Plays the bus stop in one of two modes, chosen once in start() from the flag
 * BusToDesScene::isBusReachedToSchool. In both, the bus drives in under an input lock, and the
 * callback at the end of that drive sets waiting_, which lets the tap through. The tap starts one
 * tween sequence per child, all built at once and staggered by growing delays. Each sequence ends
 * by raising a counter, and the count that reaches children() moves the scene on: boarding goes to
 * leave(), which sets the flag before it loads the scene for school, and arrival shows the next
 * button.
 */
#include "scenes/bus/bus_scene.h"

#include <algorithm>
#include <string>

#include "characters/character_manager.h"
#include "characters/chosen.h"
#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/bus/bus_to_des_scene.h"
#include "services/screen_fader.h"
#include "services/sound.h"

namespace td {

namespace {

Object* at(const std::vector<ObjRef>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void playState(Object& o, const char* state) {
    if (o.animator) o.animator->play(state);
}

// Only the sign of x changes, so a second call turns the character back to face the first way;
// boarding relies on that pair of calls.
void mirror(Object& o) { o.localScale = {-o.localScale.x, o.localScale.y, 1}; }

// The scale belongs to the whole engine and stays until it is set again, so both walks put it back
// to 1 when their last child is done.
void setGameSpeed(float speed) { engine().time.timeScale = speed; }

}  // namespace

void BusScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharacterFront", arrayOfCharacterFront)
        .field("arrayOfCharacterSide", arrayOfCharacterSide)
        .field("arrayOfCharacterBack", arrayOfCharacterBack)
        .field("busObject", busObject)
        .field("arrayOfPositionsInBus", arrayOfPositionsInBus)
        .field("busSound", busSound)
        .field("walkingSound", walkingSound)
        .field("start_sound", start_sound)
        .field("boardingHint", boardingHint)
        .field("arrivalHint", arrivalHint)
        .field("busLowerParts", busLowerParts).optional();
    // The tyres and the smoke are looked up by name in start(), not set with the scene, so they
    // are bound as state beside the two counters.
    f.field("busFrontTyre", busFrontTyre).state()
        .field("busBackTyre", busBackTyre).state()
        .field("BusSmokePS", BusSmokePS).state()
        .field("seatedCount", seatedCount).state()
        .field("enteredCount", enteredCount).state();
}

// The shortest of the four lists decides, so an index below this is valid in all of them: with 4
// fronts, 4 sides, 4 backs and 3 seats it gives 3.
int BusScene::children() const {
    return static_cast<int>(std::min({arrayOfCharacterFront.size(), arrayOfCharacterSide.size(), arrayOfCharacterBack.size(),
                                      arrayOfPositionsInBus.size()}));
}

void BusScene::start() {
    DragDropScene::start();
    engine().device.lockLandscape();
    Object* bus = busObject.get();
    if (bus) {
        busFrontTyre = bus->child("Ftyre");
        busBackTyre = bus->child("Gtyre");
        BusSmokePS = bus->child("BusSmoke");
    }
    if (!busFrontTyre || !busBackTyre || !BusSmokePS) log::warn("BusScene: the bus lacks Ftyre, Gtyre or BusSmoke");

    // Only the chosen child puts the chosen outfit on; the friends keep the look they are built with.
    for (const auto* views : {&arrayOfCharacterFront, &arrayOfCharacterSide, &arrayOfCharacterBack})
        if (Object* view = chosenChild(*views))
            if (auto* outfit = view->script<OutfitManager>()) outfit->enabled = true;
    if (Scene* s = scene()) s->markNeedsStart();

    // The mode is copied because leave() sets the flag while this scene is still running; arrival_
    // keeps its value until the scene goes.
    arrival_ = BusToDesScene::isBusReachedToSchool;
    if (arrival_) startArrival();
    else startBoarding();
}

// Both wheels make two full turns whatever the duration, so a longer time means slower wheels.
// Callers pass 0.1 s more than the bus's own drive.
void BusScene::turnWheels(float seconds) {
    for (const ObjRef& w : {busFrontTyre, busBackTyre})
        if (Object* wheel = w.get()) tween::rotateBy(*wheel, -720.0f, seconds);
}

// The bus is the one thing that answers, and only between the end of its drive and the first tap.
bool BusScene::offers(Object& object) { return waiting_ && &object == busObject.get(); }

void BusScene::onTapped(Object&) {
    // Cleared first, so that offers() turns down a second tap and the children are not sent off
    // twice.
    waiting_ = false;
    finish();  // the rest plays by itself: the bus leaves, or the next button shows
    hideHint();
    setGameSpeed(kWalkingSpeed);
    if (arrival_) unload();
    else board();
}

// --- boarding at home --------------------------------------------------------------------------
void BusScene::startBoarding() {
    Object* bus = busObject.get();
    if (!bus) return;
    sound::loop(busSound);
    turnWheels(2.1f);
    // The hint and waiting_ wait for the end of the drive, so the bus cannot be tapped while it is
    // still moving.
    lockDuring(sequence().then(tween::moveX(*bus, kHomeStopX, 2.0f)).call([this] {
        sound::say(start_sound);
        if (Object* smoke = BusSmokePS.get()) particles::stop(*smoke);
        sound::stopLoop();
        showHint(boardingHint);
        waiting_ = true;
    }));
}

void BusScene::board() {
    for (int i = 0; i < children(); ++i) {
        Object* front = at(arrayOfCharacterFront, i);
        Object* side = at(arrayOfCharacterSide, i);
        Object* seat = at(arrayOfPositionsInBus, i);
        if (!front || !side || !seat) continue;
        sound::loop(walkingSound);
        ObjRef frontRef = front, sideRef = side, seatRef = seat;
        // Child i sets off after 8 * i game seconds and needs 2 + 3 + 2 = 7, so each is seated a
        // second before the next one starts. With four children the last sits down at 24 + 7 = 31
        // game seconds, a little over 10 real ones at triple speed. The seat's position is read
        // while the sequence is built, so the bus has to stay parked until all are seated.
        sequence()
            .then(tween::moveY(*front, kHomePavementY, 2.0f)
                      .delay(kBoardingGap * static_cast<float>(i))
                      .onStart(*front, [frontRef] { playState(*frontRef.get(), "CharacterFront_Walking"); }))
            .call(*side, [frontRef, sideRef] {
                Object* s = sideRef.get();
                if (Object* f = frontRef.get()) {
                    f->setActive(false);
                    // The side view takes over where the front view stopped, and is placed before
                    // it is shown so that it does not flash up elsewhere.
                    s->setPosition(f->position());
                }
                s->setActive(true);
                playState(*s, "CHARACTER_SideWalking");
                setSortingLayerDeep(*s, SortingLayer::UI);
                raiseSorting(*s, kPavementRaise);
            })
            .then(tween::moveX(*side, kHomeDoorX, 3.0f))
            .call(*side, [sideRef] {
                Object* s = sideRef.get();
                mirror(*s);
                // The same amount with the opposite sign takes back the raise given on the
                // pavement.
                raiseSorting(*s, -kPavementRaise);  // in through the door, behind the bus's side
                setSortingLayerDeep(*s, SortingLayer::UI);
            })
            .then(tween::move(*side, seat->position(), 2.0f))
            .call(*side, [this, sideRef, seatRef] {
                Object* s = sideRef.get();
                // The seats are children of the bus, so from here the child rides along when
                // leave() moves it.
                if (Object* st = seatRef.get()) s->setParent(st, true);
                mirror(*s);
                playState(*s, "CHARACTER_Idle");
                seated();
            });
    }
}

void BusScene::seated() {
    // Testing for equality lets leave() run once, on the call that fills the last seat: with four
    // children the first three calls only count.
    if (++seatedCount == children()) leave();
}

void BusScene::leave() {
    Object* bus = busObject.get();
    if (!bus) return;
    sound::stopLoop();
    if (Object* smoke = BusSmokePS.get()) particles::play(*smoke);
    // Back to normal speed before the timings below, which are meant as real seconds.
    setGameSpeed(1);
    if (Object* cam = drag().myCamera.get()) tween::moveX(*cam, kLeaveCameraX, 2.0f);
    sound::loop(busSound);
    // The screen is covered by the time the bus is gone, so the scene opens again at school
    // without a jump.
    constexpr float kDelay = 0.5f, kDrive = 2.0f;
    // The fade is timed to end with the drive at 0.5 + 2 = 2.5 s: a FadingSpeed of 1 starts it at
    // 1.5 s, and one above 2.5 starts it at once. The fader is looked up again in the callback, as
    // it may have gone by then.
    if (ScreenFader* fader = ScreenFader::instance())
        after(std::max(0.0f, kDelay + kDrive - fader->FadingSpeed), [] {
            if (ScreenFader* f = ScreenFader::instance()) f->FadingDirection = 1;
        });
    sequence()
        .wait(kDelay)
        .call([this] { turnWheels(2.1f); })
        .then(tween::moveX(*bus, kLeaveBusX, kDrive))
        .call([this] {
            if (Object* smoke = BusSmokePS.get()) particles::stop(*smoke);
            sound::stopLoop();
            // Has to come before the load, because the next start() reads it to choose the
            // arrival.
            BusToDesScene::isBusReachedToSchool = true;
            engine().scenes.loadAsync("5.0.BusScene");
        });
}

// --- arrival at school -------------------------------------------------------------------------
void BusScene::startArrival() {
    Object* bus = busObject.get();
    Object* cam = drag().myCamera.get();
    if (!bus || !cam) return;
    cam->setPosition(kArrivalCamera);
    bus->setPosition(kArrivalBus);
    for (int i = 0; i < children(); ++i) {
        Object* side = at(arrayOfCharacterSide, i);
        Object* seat = at(arrayOfPositionsInBus, i);
        if (!side || !seat) continue;
        // Parented without keeping the old place and then zeroed, the child sits exactly on its
        // seat and moves in with the bus.
        side->setParent(seat, false);
        side->localPosition = {0, 0, 0};
        side->setActive(true);
        setSortingLayerDeep(*side, SortingLayer::UI);
        if (Object* front = at(arrayOfCharacterFront, i)) front->setActive(false);  // they are all on the bus
    }
    for (const ObjRef& r : busLowerParts)
        if (Object* part = r.get()) setSortingLayerDeep(*part, SortingLayer::Default);

    // The camera covers 13.2 units in 3.5 s and the bus 20.16 in 3 s, so the bus starts 2.4 left
    // of the camera's centre and ends 4.56 right of it.
    tween::moveX(*cam, kSchoolCameraX, 3.5f);
    sound::loop(busSound);
    turnWheels(3.1f);
    setGameSpeed(1);
    lockDuring(sequence().then(tween::moveX(*bus, kSchoolStopX, 3.0f)).call([this] {
        if (Object* smoke = BusSmokePS.get()) particles::stop(*smoke);
        sound::stopLoop();
        showHint(arrivalHint);
        waiting_ = true;
    }));
}

void BusScene::unload() {
    for (int i = 0; i < children(); ++i) {
        Object* side = at(arrayOfCharacterSide, i);
        Object* back = at(arrayOfCharacterBack, i);
        if (!side || !back) continue;
        // Off the bus but kept at the same place in the world, so the moves below start from the
        // seat.
        side->setParent(nullptr, true);
        sound::loop(walkingSound);
        ObjRef sideRef = side, backRef = back;
        // A child needs 3 + 3 + 6 = 12 game seconds but the next sets off after 5, so unlike at
        // boarding several walk at once. Of four, the last is inside at 15 + 12 = 27, or 9 real
        // seconds.
        sequence()
            .then(tween::moveX(*side, kSchoolDoorX, 3.0f)
                      .delay(kArrivalGap * static_cast<float>(i))
                      .onStart(*side, [sideRef] { raiseSorting(*sideRef.get(), kGetOffRaise); }))
            .call(*side, [sideRef] {
                Object* s = sideRef.get();
                mirror(*s);
                s->setPosition({s->position().x, kSchoolPavementY, 0});
                setSortingLayerDeep(*s, SortingLayer::Character);
                playState(*s, "CHARACTER_SideWalking");
            })
            .then(tween::moveX(*side, kSchoolPathX, 3.0f))
            .call(*back, [sideRef, backRef] {
                Object* b = backRef.get();
                if (Object* s = sideRef.get()) {
                    // The back view continues from where the side view stopped, then shrinks to a
                    // tenth on its way to the entrance, as if walking away.
                    b->setPosition(s->position());
                    s->setActive(false);
                }
                b->setActive(true);
                playState(*b, "CharacterBack_Walking");
            })
            .then(tween::scale(*back, 0.1f, 6.0f))
            .with(tween::move(*back, kSchoolEntrance, 6.0f))
            .call(*back, [this, backRef] {
                backRef.get()->setActive(false);
                enteredSchool();
            });
    }
}

void BusScene::enteredSchool() {
    ++enteredCount;
    log::info(std::to_string(enteredCount) + "character count");
    // All but the last child stop here, so the walking sound and the fast clock last until
    // everyone is inside.
    if (enteredCount < children()) return;
    setGameSpeed(1);
    revealNextButton();
    sound::stopLoop();
}

}  // namespace td
