/*
 * Fills a blender jar step by step and then runs it. Each pour's completion sets its flag and
 * brings on the next thing: ice, then milk, then the apple plate, then the hint for the lid.
 * Tapping the lid puts it on the jar and shows the switch hint. The machine's start and stop then
 * change the picture of the liquid, while the solid pieces shrink away.
 */
#include "scenes/kitchen/milk_shake_making_scene_2.h"

#include "platform/scene/object.h"

namespace td {

void MilkShakeMakingScene_2::bind(Fields& f) {
    bindStage(f);
    f.field("grinder", grinder)
        .field("grinder_collider", grinder_collider)
        .field("IceBowl", IceBowl)
        .field("milkBottle", milkBottle)
        .field("applePlate", applePlate)
        .field("grinderCap", grinderCap)
        .field("mixtureLayerSprite", mixtureLayerSprite)
        .field("lidHint", lidHint)
        .field("switchHint", switchHint);
    f.field("isIceDone", isIceDone).state()
        .field("isMilkDone", isMilkDone).state()
        .field("isAppleDone", isAppleDone).state()
        .field("isGrinderCap", isGrinderCap).state();
}

void MilkShakeMakingScene_2::start() {
    CookingStage::start();
    if (Object* b = IceBowl.get()) slideIn(*b);
}

Object* MilkShakeMakingScene_2::inJar(const char* name) const {
    Object* jar = grinder.get();
    return jar ? jar->child(name) : nullptr;
}

void MilkShakeMakingScene_2::liquid(size_t frame) {
    // A frame beyond the end of the list leaves the present picture as it is.
    if (Object* milk = inJar("milkLayer"); milk && frame < mixtureLayerSprite.size()) cooking::showFrame(*milk, mixtureLayerSprite[frame]);
}

// Each container, once it has left the screen, brings in the next.
void MilkShakeMakingScene_2::onDroppedOn(Object& item, Object&) {
    if (&item == IceBowl.get()) {
        pour(item, [this] {
            isIceDone = true;
            fireworkEffect();
            if (Object* m = milkBottle.get()) slideIn(*m);
        });
        return;
    }
    if (&item == milkBottle.get()) {
        pour(item, [this] {
            isMilkDone = true;
            fireworkEffect();
            if (Object* p = applePlate.get()) slideIn(*p);
        });
        return;
    }
    // Whatever is neither the ice bowl nor the milk bottle is treated as the apple plate.
    pour(item, [this] {
        isAppleDone = true;
        fireworkEffect();
        showHint(lidHint);
    });
}

void MilkShakeMakingScene_2::onStageTapped(Object& lid) {
    if (&lid != grinderCap.get() || isGrinderCap) return;
    hideHint();
    lockDuring(sequence().then(tween::jumpLocal(lid, kLidOnJar, 1, 1, 1.0f)).call(*this, [this] {
        // Set only after the jump, so while the lid is in the air it is lockDuring, not this flag,
        // that covers a second tap.
        isGrinderCap = true;
        fireworkEffect();
        showHint(switchHint);
    }));
}

// The switch's run (its BurnerSwitch part) whirls it all together.
void MilkShakeMakingScene_2::onBurnerLit() {
    // Frame 0 shows while the machine runs and frame 1 once it has stopped.
    liquid(0);
    // The ice and apple shrink to nothing over kBlendSeconds; a piece that is not in the jar is
    // skipped.
    for (const char* name : {"iceParts", "Apple"})
        if (Object* o = inJar(name)) tween::scale(*o, 0.0f, kBlendSeconds);
}

void MilkShakeMakingScene_2::onMachineStopped() { liquid(1); }

}  // namespace td
