/*
 * Leads the mixing stage through its ingredients: flour, butter, egg, milk, then the beater.
 * start() slides in the flour, and the callback of each pour or crack sets that step's flag and
 * slides in the next thing. onDroppedOn does not check the flags itself; the order comes from what
 * has been brought in so far.
 */
#include "scenes/kitchen/donut_making_scene_1.h"

#include "platform/scene/object.h"

namespace td {

void DonutMakingScene_1::bind(Fields& f) {
    bindMixing(f);
    f.field("mainBowl", mainBowl)
        .field("flourBowl", flourBowl)
        .field("butterBowl", butterBowl)
        .field("eggTray", eggTray)
        .field("arrayOfEggs", arrayOfEggs)
        .field("milkBottle", milkBottle)
        .field("eggBreaking", eggBreaking);
    f.field("isFlourPoured", isFlourPoured).state()
        .field("isButterDone", isButterDone).state()
        .field("isEggDone", isEggDone).state()
        .field("isMilkDone", isMilkDone).state();
}

void DonutMakingScene_1::start() {
    MixingStage::start();
    if (Object* b = flourBowl.get()) slideIn(*b);
}

void DonutMakingScene_1::onDroppedOn(Object& item, Object&) {
    // The callbacks copy this lambda, since it is a local and is gone before they run; the
    // references passed to it are members.
    auto next = [this](ObjRef& in) {
        fireworkEffect();
        if (Object* o = in.get()) slideIn(*o);
    };
    if (&item == flourBowl.get()) {
        pour(item, [this, next] {
            isFlourPoured = true;
            next(butterBowl);
        });
        return;
    }
    if (&item == butterBowl.get()) {
        pour(item, [this, next] {
            isButterDone = true;
            next(eggTray);
        });
        return;
    }
    // Whichever egg is dropped, one is enough: its callback sends the tray away and brings the
    // milk.
    if (cooking::has(arrayOfEggs, &item)) {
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
        pour(item, [this, next] {
            isMilkDone = true;
            next(eggBeater);
            // The bar appears together with the beater, as it measures the beating and not the
            // pouring.
            showBar(true);
        });
}

}  // namespace td
