/*
 * Seats two children on a hinged plank and rocks it by steering an angle, not the plank itself.
 * Start puts the chosen child on the first seat and takes it out of the partner lists; a tap then
 * seats a partner, and a tap on the plank starts the ride. The ride's tweens write only target_,
 * which fixedUpdate makes the motor chase. The front and side lists share an index, so they must
 * change together.
 */
#include "scenes/playground/see_saw_scene.h"

#include <algorithm>
#include <cmath>

#include "characters/character_manager.h"
#include "characters/chosen.h"
#include "interaction/drop_tests.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
// Taking the absolute value first makes this repeatable: 0.5 and -0.5 both end at -0.5, so a
// second call does not flip the child back.
void mirror(Object& o) { o.localScale = {-std::fabs(o.localScale.x), o.localScale.y, 1}; }
}  // namespace

void SeeSawScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharactersFront", arrayOfCharactersFront)
        .field("arrayOfCharactersSide", arrayOfCharactersSide)
        .field("seesawRenderer", seesawRenderer)
        .field("seesawSound", seesawSound)
        .field("playmatesSound", playmatesSound)
        .field("partnersHint", partnersHint)
        .field("seesawHint", seesawHint)
        .field("motorTorque", motorTorque).optional();
    f.field("currentCharacterFront", currentCharacterFront).state()
        .field("currentCharacterSide", currentCharacterSide).state()
        .field("opponentCharacterFront", opponentCharacterFront).state()
        .field("opponentCharacterSide", opponentCharacterSide).state()
        .field("stepCounter", stepCounter).state()
        .field("riding", riding_).state();
}

void SeeSawScene::start() {
    DragDropScene::start();
    const size_t chosen = chosenIndex(std::min(arrayOfCharactersFront.size(), arrayOfCharactersSide.size()));
    if (chosen >= arrayOfCharactersFront.size() || chosen >= arrayOfCharactersSide.size()) return;
    currentCharacterFront = arrayOfCharactersFront[chosen];
    currentCharacterSide = arrayOfCharactersSide[chosen];
    // The chosen child wears the day's outfit; the others come as they are.
    if (Object* front = currentCharacterFront.get()) {
        front->setActive(false);
        if (auto* m = front->script<CharacterFrontManager>()) m->enabled = true;
    }
    // Both lists lose the same index, so entry i of one still matches entry i of the other, and
    // the chosen child is no longer offered as a partner.
    arrayOfCharactersFront.erase(arrayOfCharactersFront.begin() + static_cast<std::ptrdiff_t>(chosen));
    arrayOfCharactersSide.erase(arrayOfCharactersSide.begin() + static_cast<std::ptrdiff_t>(chosen));

    Object* side = currentCharacterSide.get();
    if (!side) return;
    if (auto* m = side->script<CharacterSideManager>()) m->enabled = true;
    // Noted before the child moves to its seat, because standUpPartner later puts partners back
    // under this parent.
    standby_ = side->parent();
    side->setPosition(kChosenSeat);
    if (Object* s = seat(0)) side->setParent(s);
    mirror(*side);
    side->setActive(true);
    // Starting from the plank's present angle gives the motor no error to correct before the first
    // ride.
    if (Object* plank = seesawRenderer.get()) target_ = plank->eulerAngles().z;
    showHint(partnersHint);
}

float SeeSawScene::tilt() const {
    const Object* plank = seesawRenderer.get();
    return plank ? plank->eulerAngles().z : 0.0f;
}

// The motor turns the plank to the angle asked for within the step.
void SeeSawScene::fixedUpdate() {
    Object* plank = seesawRenderer.get();
    const float dt = engine().time.deltaTime;
    if (!plank || !plank->joint || dt <= 0) return;
    // The speed is the remaining angle over the step: 0.5 degrees to go in 0.02 s asks for 25
    // degrees per second. The return above keeps a zero step out of the division.
    physics::setMotor(*plank, (target_ - tilt()) / dt, motorTorque);
}

Object* SeeSawScene::seat(int i) const {
    const Object* plank = seesawRenderer.get();
    return plank && plank->childCount() > i ? plank->child(i) : nullptr;
}

Object* SeeSawScene::rider(int i) const {
    const Object* s = seat(i);
    return s && s->childCount() > 0 ? s->child(0) : nullptr;
}

bool SeeSawScene::offers(Object& part) {
    if (&part == seesawRenderer.get()) return static_cast<bool>(opponentCharacterSide);
    return std::any_of(arrayOfCharactersFront.begin(), arrayOfCharactersFront.end(), [&](const ObjRef& c) { return c.get() == &part; });
}

// A tap may seat a partner and start the ride at once, when it lies on both.
void SeeSawScene::onTapped(Object&) {
    // If the tap lies on two children, the later in the list stays seated, because seatPartner
    // first stands up the one before. The plank is tested after the loop, so a partner seated by
    // this same tap already counts.
    const Vec3 at = drag().location;
    for (size_t i = 0; i < arrayOfCharactersFront.size(); ++i)
        if (Object* child = arrayOfCharactersFront[i].get(); child && drop::contains(*child, at, Bounds::Collider)) seatPartner(i);
    Object* plank = seesawRenderer.get();
    if (opponentCharacterSide && plank && drop::contains(*plank, at, Bounds::Sprite)) ride();
}

void SeeSawScene::seatPartner(size_t i) {
    if (i >= arrayOfCharactersSide.size()) return;
    hideHint();
    // Must run before the fields below are overwritten, as it finds the old partner through them;
    // with no partner yet it changes nothing.
    standUpPartner();
    opponentCharacterFront = arrayOfCharactersFront[i];
    opponentCharacterSide = arrayOfCharactersSide[i];
    if (Object* front = opponentCharacterFront.get()) front->setActive(false);
    if (Object* side = opponentCharacterSide.get()) {
        side->setPosition(kPartnerSeat);
        if (Object* s = seat(1)) side->setParent(s);
        side->setActive(true);
    }
    showHint(seesawHint);
}

// The last partner goes back to where it stood.
void SeeSawScene::standUpPartner() {
    if (Object* front = opponentCharacterFront.get()) front->setActive(true);
    if (Object* side = opponentCharacterSide.get()) {
        // The turn begun when the last loop ends takes another second, so without this it could go
        // on rotating a child already put back.
        tween::kill(*side);
        side->setParent(standby_.get());
        side->setEulerAngles({0, 0, 0});
        side->setActive(false);
    }
    opponentCharacterFront.reset();
    opponentCharacterSide.reset();
}

TweenRef SeeSawScene::tiltTo(float from, float to, float seconds) {
    return tween::value(*seesawRenderer, from, to, seconds, [this](float v) { target_ = v; }).ease(Ease::InOutSine);
}

// From wherever the plank is, up and down between the two tilts, then to rest.
void SeeSawScene::ride() {
    if (!seesawRenderer) return;
    stepCounter = 0;
    riding_ = true;
    hideHint();
    sound::effect(playmatesSound);
    sound::loop(seesawSound);
    uprightRiders();
    play(currentCharacterSide, "CharacterOnSeeSaw_GoingUp");
    play(opponentCharacterSide, "CharacterOnSeeSaw_GoingDown");
    Sequence s = sequence();
    float from = tilt();
    // With four loops the targets run 6.19, -6.19, 6.19, -6.19. The last equals kRest, so the
    // settling tween below is skipped; an odd kLoops would end at 6.19 and need it.
    for (int k = 0; k < kLoops; ++k) {
        const float to = k % 2 == 0 ? kTilt : -kTilt;
        s.then(tiltTo(from, to, kLoopSeconds)).call([this] { loopEnded(); });
        from = to;
    }
    if (std::fabs(from - kRest) > 1e-3f) s.then(tiltTo(from, kRest, kSettleSeconds));
    lockDuring(s.call([this] {
        riding_ = false;
        sound::stopLoop();
        play(currentCharacterSide, "CharacterOnSeeSaw_IDLE");
        play(opponentCharacterSide, "CharacterOnSeeSaw_IDLE");
        revealNextButton();
    }));
}

// Sets the poses for the loop about to begin: after the first loop stepCounter is 0, so the chosen
// child goes down, matching the second target of -kTilt. After the fourth, the ride's closing call
// replaces the pose with the idle one.
void SeeSawScene::loopEnded() {
    uprightRiders();
    const bool even = stepCounter % 2 == 0;
    play(currentCharacterSide, even ? "CharacterOnSeeSaw_GoingDown" : "CharacterOnSeeSaw_GoingUp");
    play(opponentCharacterSide, even ? "CharacterOnSeeSaw_GoingUp" : "CharacterOnSeeSaw_GoingDown");
    ++stepCounter;
}

// The riders sit upright while the plank tips under them.
void SeeSawScene::uprightRiders() {
    for (int i = 0; i < 2; ++i)
        if (Object* r = rider(i)) tween::rotate(*r, 0.0f, kLoopSeconds);
}

void SeeSawScene::play(const ObjRef& who, const char* state) {
    if (Object* o = who.get(); o && o->animator) o->animator->play(state);
}

}  // namespace td
