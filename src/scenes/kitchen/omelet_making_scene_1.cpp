/*
 * Takes the stage from eggs to whisk to seasoning, with the completion callback of one step
 * sliding in the tool of the next. While the whisk is rubbed, the area's progress drives both the
 * bar and the mixture's picture. onDragged() and onReleased() put the whisk back to its resting
 * frame, and onRubbedFull() closes the beating and calls for the pepper. The salt's callback ends
 * the stage.
 */
#include "scenes/kitchen/omelet_making_scene_1.h"

#include <string>

#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void OmeletMakingScene_1::bind(Fields& f) {
    bindStage(f);
    f.field("mainBowl", mainBowl)
        .field("eggTray", eggTray)
        .field("arrayOfEggs", arrayOfEggs)
        .field("eggBeater", eggBeater)
        .field("arrayOfEggBeaterFrames", arrayOfEggBeaterFrames)
        .field("mixtureRenderer", mixtureRenderer)
        .field("arrayOfMixtureFrames", arrayOfMixtureFrames)
        .field("pepperBottle", pepperBottle)
        .field("saltBottle", saltBottle)
        .field("eggBreaking", eggBreaking)
        .field("loadingBarBg", loadingBarBg)
        .field("loadingBarFill", loadingBarFill);
    f.field("isEggDone", isEggDone).state()
        .field("eggCount", eggCount).state()
        .field("isMixtureDone", isMixtureDone).state()
        .field("isPepperDone", isPepperDone).state()
        .field("isSaltDone", isSaltDone).state();
}

void OmeletMakingScene_1::start() {
    CookingStage::start();
    if (Object* b = mainBowl.get()) slideIn(*b);
    if (Object* t = eggTray.get()) slideIn(*t);
}

void OmeletMakingScene_1::beaterFrame(size_t i) {
    if (Object* b = eggBeater.get(); b && i < arrayOfEggBeaterFrames.size()) cooking::showFrame(*b, arrayOfEggBeaterFrames[i]);
}

void OmeletMakingScene_1::fill(float amount) {
    if (Object* bar = loadingBarFill.get(); bar && bar->image) bar->image->setFillAmount(amount);
}

// The whisk out of the eggs rests and falls quiet; the bar keeps what it has.
void OmeletMakingScene_1::onDragged(Object& item) {
    if (&item != eggBeater.get()) return;
    Object* tip = item.child(0);
    Object* mix = mixtureRenderer.get();
    // With the tip still in the mixture there is nothing to stop. A missing tip or mixture counts
    // as being out of it, so the whisk rests.
    if (tip && mix && drop::childPoint(*tip, *mix)) return;
    beaterFrame(0);
    sound::stopLoop();
}

void OmeletMakingScene_1::onRubbed(Object&, RubArea& area) {
    beaterFrame(1);
    Object* mix = mixtureRenderer.get();
    // Rubbing turns the mixture's sprite on, so it may stay disabled until the beating starts.
    if (mix && mix->sprite) mix->sprite->enabled = true;
    fill(area.progress);
    const float p = area.progress;
    // The picture alternates with progress: 0.2 gives frame 1, 0.5 gives 0 and 0.8 gives 1. At
    // 0.95 the frame stays 9, beyond the three sprites the field holds, so the size check keeps
    // the last picture until onRubbedFull() shows [2].
    size_t frame = 9;
    if (p <= 0.3f) frame = 1;
    else if (p <= 0.6f) frame = 0;
    else if (p <= 0.9f) frame = 1;
    if (mix && frame < arrayOfMixtureFrames.size()) cooking::showFrame(*mix, arrayOfMixtureFrames[frame]);
}

void OmeletMakingScene_1::onRubbedFull(Object& beater, RubArea&) {
    if (Object* mix = mixtureRenderer.get(); mix && arrayOfMixtureFrames.size() > 2) cooking::showFrame(*mix, arrayOfMixtureFrames[2]);
    sound::stopLoop();
    isMixtureDone = true;
    handOff();
    if (Object* bar = loadingBarBg.get()) bar->setActive(false);
    fill(0);
    beaterFrame(0);
    lower(beater);
    // The whisk jumps to the drag's previous position and slides out before the pepper is called,
    // so the two do not cross on the way.
    lockDuring(sequence()
                   .then(tween::jump(beater, drag().previousPosition, 1, 1, 1.0f))
                   .then(slideOut(beater))
                   .call(*this, [this] {
                       fireworkEffect();
                       if (Object* p = pepperBottle.get()) slideIn(*p);
                   }));
}

void OmeletMakingScene_1::onReleased(Object& item) {
    CookingStage::onReleased(item);
    if (&item == eggBeater.get()) beaterFrame(0);
}

void OmeletMakingScene_1::onDroppedOn(Object& item, Object&) {
    if (cooking::has(arrayOfEggs, &item)) {
        crack(
            item, eggBreaking,
            [this] {
                // The name is built from eggCount, which crack()'s other callback raises. That one
                // has to run first: the first egg needs a count of 1 to show "FriedEgg (1)".
                if (Object* bowl = mainBowl.get())
                    if (Object* egg = bowl->child("FriedEgg (" + std::to_string(eggCount) + ")")) egg->setActive(true);
                fireworkEffect();
                // The first egg stops here with a count of 1; the second reaches kEggs and swaps
                // the tray for the whisk and the bar.
                if (eggCount < kEggs) return;
                isEggDone = true;
                if (Object* t = eggTray.get()) slideOut(*t);
                if (Object* b = eggBeater.get()) slideIn(*b);
                if (Object* bar = loadingBarBg.get()) bar->setActive(true);
            },
            [this] { ++eggCount; });
        return;
    }
    if (&item == pepperBottle.get()) {
        pour(item, [this] {
            isPepperDone = true;
            fireworkEffect();
            if (Object* s = saltBottle.get()) slideIn(*s);
        });
        return;
    }
    if (&item == saltBottle.get())
        pour(item, [this] {
            isSaltDone = true;
            fireworkEffect();
            stageDone();
        });
}

}  // namespace td
