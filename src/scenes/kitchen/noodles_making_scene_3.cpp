/*
 * Slides the knife in and, when it is dropped on the board, hands both to chop(); the stage ends
 * in chop()'s callback, not at the drop.
 */
#include "scenes/kitchen/noodles_making_scene_3.h"

#include "platform/scene/object.h"

namespace td {

void NoodlesMakingScene_3::bind(Fields& f) {
    bindStage(f);
    f.field("knifeObject", knifeObject).field("cuttingBoard", cuttingBoard);
}

void NoodlesMakingScene_3::start() {
    CookingStage::start();
    if (Object* k = knifeObject.get()) slideIn(*k);
}

void NoodlesMakingScene_3::onDroppedOn(Object& knife, Object& board) {
    chop(knife, board, [this] {
        fireworkEffect();
        stageDone();
    });
}

}  // namespace td
