/*
 * Brings sauce and mint in together and pours whichever is dropped. The callback clears that
 * item's own member through the captured reference, and the stage is done once both members are
 * null.
 */
#include "scenes/kitchen/omelet_making_scene_4.h"

#include "platform/scene/object.h"

namespace td {

void OmeletMakingScene_4::bind(Fields& f) {
    bindStage(f);
    f.field("mainPlate", mainPlate).field("mintBowl", mintBowl).field("ChilliSause", ChilliSause);
}

void OmeletMakingScene_4::start() {
    CookingStage::start();
    if (Object* b = ChilliSause.get()) slideIn(*b);
    if (Object* b = mintBowl.get()) slideIn(*b);
}

void OmeletMakingScene_4::onDroppedOn(Object& item, Object&) {
    ObjRef& field = &item == mintBowl.get() ? mintBowl : ChilliSause;
    pour(item, [this, &field] {
        field.reset();
        fireworkEffect();
        if (!mintBowl && !ChilliSause) stageDone();
    });
}

}  // namespace td
