#include "scenes/kitchen/noodles_making_scene_4.h"

#include "platform/scene/object.h"

namespace td {

void NoodlesMakingScene_4::start() {
    PotFryingStage::start();
    if (Object* b = oilBottle.get()) slideIn(*b);
}

void NoodlesMakingScene_4::onStageTapped(Object& cooked) {
    // Out of the pot over its rim: drawn above the pot's front on the way.
    if (&cooked == cookedChipsObject.get() && isChipsCooked) raiseSorting(cooked, 100);
    PotFryingStage::onStageTapped(cooked);
}

}  // namespace td
