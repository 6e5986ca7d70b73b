/*
 * Runs the stage as a chain of completion callbacks: start() brings in the flour, and the end of
 * the flour pour, the crack and the milk pour each slides in what the next step needs.
 * onDroppedOn() tells the steps apart by which object was dropped. The last callback brings the
 * whisk and shows the bar; the beating is left to MixingStage.
 */
#include "scenes/kitchen/noodles_making_scene_1.h"

#include "platform/scene/object.h"

namespace td {

void NoodlesMakingScene_1::bind(Fields& f) {
    bindMixing(f);
    f.field("mainBowl", mainBowl)
        .field("flourBowl", flourBowl)
        .field("eggTray", eggTray)
        .field("arrayOfEggs", arrayOfEggs)
        .field("milkBottle", milkBottle)
        .field("eggBreaking", eggBreaking);
    f.field("isFlourPoured", isFlourPoured).state().field("isEggDone", isEggDone).state().field("isMilkDone", isMilkDone).state();
}

void NoodlesMakingScene_1::start() {
    MixingStage::start();
    if (Object* b = flourBowl.get()) slideIn(*b);
}

void NoodlesMakingScene_1::onDroppedOn(Object& item, Object&) {
    if (&item == flourBowl.get()) {
        pour(item, [this] {
            isFlourPoured = true;
            fireworkEffect();
            if (Object* t = eggTray.get()) slideIn(*t);
        });
        return;
    }
    if (cooking::has(arrayOfEggs, &item)) {
        // One egg is enough: the first finished crack shows the bowl's egg, sends the tray away
        // and calls for the milk.
        crack(item, eggBreaking, [this] {
            if (Object* bowl = mainBowl.get())
                if (Object* egg = bowl->child("FriedEgg")) egg->setActive(true);
            fireworkEffect();
            isEggDone = true;
            if (Object* t = eggTray.get()) slideOut(*t);
            if (Object* m = milkBottle.get()) slideIn(*m);
        });
        return;
    }
    if (&item == milkBottle.get())
        pour(item, [this] {
            isMilkDone = true;
            fireworkEffect();
            if (Object* b = eggBeater.get()) slideIn(*b);
            showBar(true);
        });
}

}  // namespace td
