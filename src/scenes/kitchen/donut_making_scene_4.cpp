/*
 * Runs the frying stage, where one donut is dragged twice: into the pan and, once fried, onto the
 * plate. Lighting the burner brings the oil, and pouring it brings the donut and the plate.
 * currentDonutToProcess tells the two drags apart: while empty the donut belongs in the pan, and
 * fry() sets it at the end, which turns the hint and the accepted target to the plate.
 */
#include "scenes/kitchen/donut_making_scene_4.h"

#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void DonutMakingScene_4::bind(Fields& f) {
    bindStage(f);
    f.field("myPanObject", myPanObject)
        .field("oilBottle", oilBottle)
        .field("donutObject", donutObject)
        .field("endPlate", endPlate)
        .field("fryingSound", fryingSound)
        .field("friedLine", friedLine).optional()
        .field("panHint", panHint)
        .field("plateHint", plateHint);
    f.field("isOilDone", isOilDone).state()
        .field("isDonutCooked", isDonutCooked).state()
        .field("currentDonutToProcess", currentDonutToProcess).state();
}

void DonutMakingScene_4::onBurnerLit() {
    if (Object* b = oilBottle.get()) slideIn(*b);
}

bool DonutMakingScene_4::stageOffers(Object& o) {
    // The donut can be picked up from the end of the oil's pour until it lies on the plate, so
    // also for the second drag out of the pan.
    if (&o == donutObject.get()) return isOilDone && !isDonutCooked;
    return true;
}

bool DonutMakingScene_4::accepts(Object& item, Object& target) {
    if (&item != donutObject.get()) return true;
    const bool fried = currentDonutToProcess.get() == &item;
    // Just one target fits at a time: a raw donut is refused by the plate, a fried one by the pan.
    return &target == (fried ? endPlate.get() : myPanObject.get());
}

// The fried donut goes onto the plate quietly; the cheer was for putting it in the pan.
bool DonutMakingScene_4::cheersAtDrop(Object& item) { return currentDonutToProcess.get() != &item; }

void DonutMakingScene_4::onPickedUp(Object& item) {
    CookingStage::onPickedUp(item);
    if (&item == donutObject.get()) showHint(currentDonutToProcess.get() == &item ? plateHint : panHint);
}

void DonutMakingScene_4::onDroppedOn(Object& item, Object& target) {
    if (&item == oilBottle.get()) {
        pour(item, [this] {
            isOilDone = true;
            // The donut's parent slides in and carries it along; fry() later sends that same
            // parent away.
            if (Object* d = donutObject.get(); d && d->parent()) slideIn(*d->parent());
            if (Object* p = endPlate.get()) slideIn(*p);
        });
        return;
    }
    // accepts() lets only a raw donut into the pan, so it cannot be fried twice.
    if (&target == myPanObject.get()) {
        fry(item, target);
        return;
    }
    Object* point = target.child("Donut");
    lockDuring(sequence()
                   .then(tween::jump(item, point ? point->position() : target.position(), 1, 1, 1.0f))
                   .call(item, [this, &item, &target] {
                       lower(item);
                       item.setParent(&target);
                       currentDonutToProcess.reset();
                       isDonutCooked = true;
                       fireworkEffect();
                       stageDone();
                   }));
}

void DonutMakingScene_4::fry(Object& donut, Object& pan) {
    sound::loop(fryingSound);
    Object* point = pan.child("SandWichPoint");
    // Taken before the jump, because the donut's parent is the pan by the time the holder slides
    // out.
    ObjRef holder = donut.parent();
    Sequence s = sequence();
    s.then(tween::jump(donut, point ? point->position() : pan.position(), 1, 1, 1.0f));
    s.call(donut, [this, &donut, &pan, holder] {
        lower(donut);
        // It lies in the pan now: a drop off the plate brings it back here, and its board can go.
        donut.setParent(&pan);
        if (Object* h = holder.get()) slideOut(*h);
    });
    // The first child is the fried look, faded in over the donut. Without one the wait lasts just
    // as long, so the sound and the next step keep their timing.
    if (donut.childCount() > 0) s.then(cooking::fadeTo(*donut.child(0), 1.0f, kFrySeconds));
    else s.wait(kFrySeconds);
    s.call(donut, [this, &donut] {
        sound::stopLoop();
        fireworkEffect();
        // Set only when the frying is over; until then the lock on the whole sequence keeps the
        // donut in the pan.
        currentDonutToProcess = &donut;
        sound::sayAfter(*this, 0.6f, friedLine);
    });
    lockDuring(s);
}

}  // namespace td
