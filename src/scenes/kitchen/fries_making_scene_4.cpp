/*
 * Takes pepper and egg in either order; each sets its flag when its own movement is over, then
 * asks checkDone whether both are in.
 */
#include "scenes/kitchen/fries_making_scene_4.h"

#include "platform/scene/object.h"

namespace td {

void FriesMakingScene_4::bind(Fields& f) {
    bindStage(f);
    f.field("endPlate", endPlate).field("eggObject", eggObject).field("pepperBottle", pepperBottle);
    f.field("isPepperDone", isPepperDone).state().field("isEggDone", isEggDone).state();
}

void FriesMakingScene_4::checkDone() {
    // Pepper first: the call after it finds isEggDone false and does nothing; the egg's call then
    // ends the stage.
    if (isPepperDone && isEggDone) stageDone();
}

void FriesMakingScene_4::onDroppedOn(Object& item, Object&) {
    if (&item == pepperBottle.get()) {
        pour(item, [this] {
            isPepperDone = true;
            fireworkEffect();
            checkDone();
        });
        return;
    }
    lockDuring(sequence().then(tween::move(item, kEggOnPlate, 0.5f)).call(item, [this, &item] {
        lower(item);
        isEggDone = true;
        fireworkEffect();
        checkDone();
    }));
}

}  // namespace td
