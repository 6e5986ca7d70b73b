/*
 * Leads from the burner to the oil, the eggs and the plate through callbacks, then moves the
 * omelet out of the pan. The omelet is a child of the pan, looked up by name through omelet().
 * currentProcessingOmelet is set when the cooking time is over and cleared when the omelet lands,
 * and stageOffers() reads it to decide whether the omelet answers.
 */
#include "scenes/kitchen/omelet_making_scene_3.h"

#include "platform/scene/object.h"

namespace td {

void OmeletMakingScene_3::bind(Fields& f) {
    bindStage(f);
    f.field("PotObject", PotObject)
        .field("oilBottle", oilBottle)
        .field("omeletBowl", omeletBowl)
        .field("endPlate", endPlate)
        .field("fryingSound", fryingSound);
    f.field("isOilDone", isOilDone).state().field("currentProcessingOmelet", currentProcessingOmelet).state();
}

Object* OmeletMakingScene_3::omelet() const {
    Object* pan = PotObject.get();
    return pan ? pan->child("omleteInPan") : nullptr;
}

void OmeletMakingScene_3::onBurnerLit() {
    if (Object* b = oilBottle.get()) slideIn(*b);
}

bool OmeletMakingScene_3::stageOffers(Object& o) {
    // The omelet in the pan answers only between the end of its cooking and its landing on the
    // plate; other objects are not held back here.
    if (&o == omelet()) return currentProcessingOmelet.get() == &o;
    return true;
}

void OmeletMakingScene_3::onDroppedOn(Object& item, Object& target) {
    if (&item == oilBottle.get()) {
        pour(item, [this] {
            isOilDone = true;
            fireworkEffect();
            if (Object* b = omeletBowl.get()) slideIn(*b);
        });
        return;
    }
    if (&item == omeletBowl.get()) {
        // Its pour starts the sizzle; the stage keeps it while the omelet browns.
        pour(item, [this] {
            omeletBowl.reset();
            fireworkEffect();
            Object* om = omelet();
            Sequence s = sequence();
            // The cooked look fades in over the cooking time. Without such a child the same 3 s
            // are waited, so the steps after it keep their timing.
            if (om && om->childCount() > 0) s.then(cooking::fadeTo(*om->child(0), 1.0f, kCookSeconds));
            else s.wait(kCookSeconds);
            s.call(*this, [this] {
                currentProcessingOmelet = omelet();
                stopAmbient();
            });
            if (Object* p = endPlate.get()) s.then(slideIn(*p));
            lockDuring(s);
        });
        return;
    }
    // Neither oil nor bowl, so this is the cooked omelet going to the plate; without a "Point" it
    // lands at the plate's own position.
    Object* point = target.child("Point");
    lockDuring(sequence()
                   .then(tween::jump(item, point ? point->position() : target.position(), 1, 1, 1.0f))
                   .call(item, [this, &item] {
                       lower(item);
                       currentProcessingOmelet.reset();
                       fireworkEffect();
                       stageDone();
                   }));
}

}  // namespace td
