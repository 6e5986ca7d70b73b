/*
 * Peels a queue of potatoes one at a time, the front entry of arrayOfPotatoObject being the
 * current one. Two flags tell how far it has come: untouched, tapped so that the peeler may work,
 * or peeled so that it may be dragged. A tap sets the first flag, a full rub the second, and the
 * landing on the plate drops the front entry and clears both for the next potato. stageOffers
 * reads the same flags and queue, so they have to change together.
 */
#include "scenes/kitchen/fries_making_scene_1.h"

#include "platform/anim/particles.h"
#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void FriesMakingScene_1::bind(Fields& f) {
    bindStage(f);
    f.field("arrayOfPotatoObject", arrayOfPotatoObject)
        .field("peelerObject", peelerObject)
        .field("endPlate", endPlate)
        .field("potatoHint", potatoHint);
    f.field("isPotatoTouched", isPotatoTouched).state().field("isPeelingDone", isPeelingDone).state();
}

Object* FriesMakingScene_1::current() const { return arrayOfPotatoObject.empty() ? nullptr : arrayOfPotatoObject[0].get(); }

void FriesMakingScene_1::start() {
    CookingStage::start();
    if (Object* p = current()) {
        if (p->parent()) slideIn(*p->parent());
        cooking::throb(*p);
    }
    showHint(potatoHint);
}

bool FriesMakingScene_1::stageOffers(Object& o) {
    Object* potato = current();
    if (&o == peelerObject.get()) return isPotatoTouched && !isPeelingDone;
    // With three potatoes queued only entry 0 is offered; the others are refused until they have
    // moved to the front.
    if (cooking::has(arrayOfPotatoObject, &o)) return &o == potato;
    if (potato && o.parent() == potato) return isPotatoTouched && !isPeelingDone;  // its peel
    return true;
}

// The peeled potato goes onto the plate quietly: the cheer comes as the next one is fetched.
bool FriesMakingScene_1::cheersAtDrop(Object& item) { return !cooking::has(arrayOfPotatoObject, &item); }

void FriesMakingScene_1::onStageTapped(Object& potato) {
    // A second tap on the same potato ends here, so the peeler is not slid in again.
    if (&potato != current() || isPotatoTouched) return;
    isPotatoTouched = true;
    if (auto* t = potato.script<TapTarget>()) t->enabled = false;
    // Stops the throb that start() or nextPotato() set going on this potato.
    tween::pause(potato);
    hideHint();
    if (Object* peeler = peelerObject.get()) lockDuring(sequence().then(slideIn(*peeler)));
}

void FriesMakingScene_1::shavings(bool on) {
    Object* peeler = peelerObject.get();
    Object* ps = peeler ? peeler->child("ParticlePS") : nullptr;
    if (!ps) return;
    // Played only when idle: onRubbed may call this many times during one rub.
    if (on && !particles::isPlaying(*ps)) particles::play(*ps);
    if (!on) particles::stop(*ps);
}

void FriesMakingScene_1::onRubbed(Object&, RubArea&) {
    shavings(true);
    hideHint();
}

void FriesMakingScene_1::onRubbedFull(Object& peeler, RubArea&) {
    // Set before the peeler travels back, so stageOffers already refuses the peeler and the peel.
    isPeelingDone = true;
    handOff();
    sound::stopLoop();
    shavings(false);
    lower(peeler);
    lockDuring(sequence()
                   .then(tween::move(peeler, drag().previousPosition, 0.5f))
                   .then(slideOut(peeler))
                   .call(*this, [this] {
                       fireworkEffect();
                       if (Object* p = current()) {
                           // The potato can be dragged only now, when the peeler is out of the
                           // way.
                           if (auto* d = p->script<Draggable>()) d->enabled = true;
                       }
                   }));
}

void FriesMakingScene_1::onReleased(Object& item) {
    if (&item == peelerObject.get()) shavings(false);
    CookingStage::onReleased(item);
}

void FriesMakingScene_1::onDroppedOn(Object& potato, Object& plate) {
    if (auto* d = potato.script<Draggable>()) d->enabled = false;
    lower(potato);
    // The board has to be read before setParent: afterwards the potato's parent is the plate.
    ObjRef board = potato.parent();
    potato.setParent(&plate);
    lockDuring(sequence()
                   .then(tween::jumpLocal(potato, {0, 0.3f, 0}, 1, 1, 1.0f))
                   .call(potato, [this, &potato, board] { nextPotato(potato, board.get()); }));
}

void FriesMakingScene_1::nextPotato(Object& plated, Object* oldHolder) {
    // Dropping the front entry makes the next potato current: [A, B] becomes [B]. When the last
    // one goes, the stage ends.
    if (!arrayOfPotatoObject.empty()) arrayOfPotatoObject.erase(arrayOfPotatoObject.begin());
    if (arrayOfPotatoObject.empty()) {
        stageDone();
        return;
    }
    isPotatoTouched = false;
    isPeelingDone = false;
    cheerUp();
    // The board leaves one way and the plate carries the potato off the other, then comes back.
    if (oldHolder) slideOut(*oldHolder);
    if (Object* plate = endPlate.get()) {
        ObjRef potato = &plated;
        sequence().then(slideOut(*plate)).call(*plate, [this, potato] {
            // The potato rides as the plate's child, so it is hidden before the plate slides back
            // in; otherwise it would return with it.
            if (Object* p = potato.get()) p->setActive(false);
            if (Object* pl = endPlate.get()) slideIn(*pl);
            fireworkEffect();
        });
    }
    if (Object* next = current()) {
        if (next->parent()) slideIn(*next->parent());
        cooking::throb(*next);
    }
}

}  // namespace td
