/*
 * Offers sauce and herbs together and holds the pepper back until both are poured. A cleared
 * reference is the record that a topping is done, so no separate flags are kept for those two.
 */
#include "scenes/kitchen/noodles_making_scene_5.h"

#include "platform/scene/object.h"

namespace td {

void NoodlesMakingScene_5::bind(Fields& f) {
    bindStage(f);
    f.field("mainPlate", mainPlate).field("mintBowl", mintBowl).field("ChilliSause", ChilliSause).field("pepperBottle", pepperBottle);
    f.field("isPepperDone", isPepperDone).state();
}

void NoodlesMakingScene_5::start() {
    CookingStage::start();
    if (Object* b = ChilliSause.get()) slideIn(*b);
    if (Object* b = mintBowl.get()) slideIn(*b);
}

void NoodlesMakingScene_5::onDroppedOn(Object& item, Object&) {
    if (&item == pepperBottle.get()) {
        pour(item, [this] {
            isPepperDone = true;
            fireworkEffect();
            stageDone();
        });
        return;
    }
    // Tested after the pepper, so the item is one of the two toppings. The reference is to the
    // member itself, so the reset in the callback clears the stage's own field.
    ObjRef& field = &item == mintBowl.get() ? mintBowl : ChilliSause;
    pour(item, [this, &field] {
        field.reset();
        fireworkEffect();
        // The pepper comes last, whichever of the two went first.
        if (!mintBowl && !ChilliSause)
            if (Object* p = pepperBottle.get()) slideIn(*p);
    });
}

}  // namespace td
