#include "scenes/kitchen/donut_making_scene_3.h"

#include "platform/scene/object.h"

namespace td {

void DonutMakingScene_3::bind(Fields& f) {
    bindStage(f);
    f.field("doughCutter", doughCutter).field("doughLayer", doughLayer).field("cutterHint", cutterHint);
}

void DonutMakingScene_3::start() {
    CookingStage::start();
    showHint(cutterHint);
}

void DonutMakingScene_3::onStageTapped(Object& cutter) {
    if (&cutter != doughCutter.get()) return;
    cheerUp();
    stamp(
        cutter,
        [this] {
            // The sheet of dough gives way to the shapes the cutter pressed out of it.
            if (Object* dough = doughLayer.get()) {
                if (dough->sprite) dough->sprite->enabled = false;
                for (auto& shape : dough->children()) shape->setActive(true);
            }
            fireworkEffect();
        },
        [this] { stageDone(); });
}

}  // namespace td
