/*
 * Stacks the dropped potatoes in the cutter and presses them once the last has landed. Each drop
 * leaves the list and counts as in flight, and each landing counts back down. The landing that
 * finds the list empty and nothing in flight enables the cutter's tap, which starts the timed
 * cut() routine that ends the stage.
 */
#include "scenes/kitchen/fries_making_scene_2.h"

#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void FriesMakingScene_2::bind(Fields& f) {
    bindStage(f);
    f.field("arrayOfPotatoObject", arrayOfPotatoObject)
        .field("FrierMachine", FrierMachine)
        .field("arrayOfFrierFrames", arrayOfFrierFrames)
        .field("vegeCutSound", vegeCutSound)
        .field("cutterHint", cutterHint);
    f.field("differenceBetweenPotato", differenceBetweenPotato).state().field("potatoesFalling", potatoesFalling).state();
}

void FriesMakingScene_2::start() {
    CookingStage::start();
    for (const ObjRef& r : arrayOfPotatoObject)
        if (Object* p = r.get(); p && p->parent()) slideIn(*p->parent());
}

void FriesMakingScene_2::onDroppedOn(Object& potato, Object& cutter) {
    Object* place = cutter.child("PotatoPlace");
    const float height = differenceBetweenPotato;
    // Starting from 0, three potatoes land at 0, 0.33 and 0.66.
    differenceBetweenPotato += kStep;
    ++potatoesFalling;
    cooking::remove(arrayOfPotatoObject, &potato);
    if (auto* d = potato.script<Draggable>()) d->enabled = false;
    lower(potato);
    if (place) potato.setParent(place);
    // Not locked: the next potato may be taken while this one is in the air.
    sequence().then(tween::jumpLocal(potato, {0, height, 0}, 1, 1, 1.0f)).call(*this, [this] {
        --potatoesFalling;
        fireworkEffect();
        // Both checks are needed: with the last two potatoes in the air the list is already empty,
        // but the first landing still finds potatoesFalling at 1.
        if (!arrayOfPotatoObject.empty() || potatoesFalling > 0) return;
        // Every potato is in: only now does the cutter take a tap.
        if (Object* c = FrierMachine.get())
            if (auto* t = c->script<TapTarget>()) t->enabled = true;
        showHint(cutterHint);
    });
}

void FriesMakingScene_2::onStageTapped(Object& cutter) {
    if (&cutter != FrierMachine.get()) return;
    if (auto* t = cutter.script<TapTarget>()) t->enabled = false;
    hideHint();
    startRoutine(cut());
}

Routine FriesMakingScene_2::cut() {
    // Held in a local, so it lasts through both waits and goes when the routine ends.
    auto lock = busy();
    Object* cutter = FrierMachine.get();
    if (!cutter) co_return;
    sound::effect(vegeCutSound);
    if (arrayOfFrierFrames.size() > 1) cooking::showFrame(*cutter, arrayOfFrierFrames[1]);
    // The potatoes became children of this place when dropped, so hiding it hides them all.
    if (Object* place = cutter->child("PotatoPlace")) place->setActive(false);
    co_await wait(2.0f);
    if (!arrayOfFrierFrames.empty()) cooking::showFrame(*cutter, arrayOfFrierFrames[0]);
    if (Object* slices = cutter->child("PotatoSlices")) slices->setActive(true);
    co_await wait(0.2f);
    stageDone();
}

}  // namespace td
