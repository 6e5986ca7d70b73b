/*
 * Goes from the lit burner to the oil, then the eggs, then the fried egg's move to the plate. The
 * fried egg is the pan's "SandWichPoint" child: the crack's callback shows it and stores it in
 * currentEggLayer, which is what makes stageOffers() let it be picked up. Its landing clears that
 * reference and ends the stage.
 */
#include "scenes/kitchen/sandwich_making_scene_2.h"

#include "platform/scene/object.h"

namespace td {

void SandwichMakingScene_2::bind(Fields& f) {
    bindStage(f);
    f.field("oilBottle", oilBottle)
        .field("eggTray", eggTray)
        .field("arrayOfEggs", arrayOfEggs)
        .field("myPanObject", myPanObject)
        .field("endPlate", endPlate)
        .field("eggBreaking", eggBreaking)
        .field("fryingSound", fryingSound);
    f.field("isOilDone", isOilDone).state()
        .field("isEggDone", isEggDone).state()
        .field("currentEggLayer", currentEggLayer).state();
}

void SandwichMakingScene_2::onBurnerLit() {
    if (Object* b = oilBottle.get()) slideIn(*b);
}

bool SandwichMakingScene_2::stageOffers(Object& o) {
    Object* pan = myPanObject.get();
    // The fried egg answers only while currentEggLayer names it, that is, after the crack has
    // finished and before it lands.
    if (pan && &o == pan->child("SandWichPoint")) return currentEggLayer.get() == &o;
    return true;
}

void SandwichMakingScene_2::onDroppedOn(Object& item, Object& target) {
    if (&item == oilBottle.get()) {
        pour(item, [this] {
            isOilDone = true;
            fireworkEffect();
            if (Object* t = eggTray.get()) slideIn(*t);
            // The plate comes along with the eggs, so it is already in place when the fried egg is
            // ready.
            if (Object* p = endPlate.get()) slideIn(*p);
        });
        return;
    }
    if (cooking::has(arrayOfEggs, &item)) {
        crack(item, eggBreaking, [this] {
            Object* pan = myPanObject.get();
            Object* fried = pan ? pan->child("SandWichPoint") : nullptr;
            if (fried) fried->setActive(true);
            isEggDone = true;
            fireworkEffect();
            currentEggLayer = fried;
        });
        return;
    }
    // The fried egg onto the plate: the last action.
    ObjRef landing = target.child("Egg");
    lockDuring(sequence()
                   .then(tween::jump(item, landing ? landing->position() : target.position(), 1, 1, 1.0f))
                   .call(item, [this, &item, landing] {
                       currentEggLayer.reset();
                       // The egg that flew is hidden and the plate's own "Egg" child shown
                       // instead. That child is looked up again through its ObjRef, as the jump
                       // takes a second to finish.
                       item.setActive(false);
                       if (Object* l = landing.get()) l->setActive(true);
                       fireworkEffect();
                       stageDone();
                   }));
}

}  // namespace td
