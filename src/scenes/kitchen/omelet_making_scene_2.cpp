/*
 * Slides both bowls in at once and clears a bowl's reference when its pour ends. The stage is done
 * when both references are null, so the order does not matter and no flags are needed.
 */
#include "scenes/kitchen/omelet_making_scene_2.h"

#include "platform/scene/object.h"

namespace td {

void OmeletMakingScene_2::bind(Fields& f) {
    bindStage(f);
    f.field("mainBowl", mainBowl).field("OnionBowl", OnionBowl).field("TomatoBowl", TomatoBowl);
}

void OmeletMakingScene_2::start() {
    CookingStage::start();
    if (Object* b = OnionBowl.get()) slideIn(*b);
    if (Object* b = TomatoBowl.get()) slideIn(*b);
}

void OmeletMakingScene_2::onDroppedOn(Object& bowl, Object&) {
    ObjRef& field = &bowl == OnionBowl.get() ? OnionBowl : TomatoBowl;
    pour(bowl, [this, &field] {
        field.reset();
        fireworkEffect();
        if (!OnionBowl && !TomatoBowl) stageDone();
    });
}

}  // namespace td
