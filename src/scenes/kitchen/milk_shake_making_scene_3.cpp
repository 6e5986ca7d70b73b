#include "scenes/kitchen/milk_shake_making_scene_3.h"

#include "platform/scene/object.h"

namespace td {

void MilkShakeMakingScene_3::bind(Fields& f) {
    bindStage(f);
    f.field("strawObject", strawObject).field("finalGlass", finalGlass);
}

void MilkShakeMakingScene_3::start() {
    CookingStage::start();
    if (Object* s = strawObject.get()) slideIn(*s);
}

void MilkShakeMakingScene_3::onDroppedOn(Object& straw, Object& glass) {
    lower(straw);
    Object* inGlass = glass.child("straw in glass");
    // The straw fades as it flies in, turning to stand as the one in the glass does, which then
    // takes its place.
    lockDuring(sequence()
                   .then(tween::jump(straw, inGlass ? inGlass->position() : glass.position(), 1, 1, 1.0f))
                   .with(cooking::fadeTo(straw, 0.0f, 1.0f))
                   .with(tween::rotate(straw, inGlass ? inGlass->eulerAngles().z : 0.0f, 1.0f))
                   .call(straw, [this, &straw, inGlass = ObjRef(inGlass)] {
                       fireworkEffect();
                       straw.setActive(false);
                       if (Object* s = inGlass.get()) s->setActive(true);
                       stageDone();
                   }));
}

}  // namespace td
