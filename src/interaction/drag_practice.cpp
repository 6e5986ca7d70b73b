/*
 * Runs two tasks, the apple into the basket and the star rubbed clean, which can be finished in
 * either order. Two flags hold the progress: the drop and rub hooks set them, offers uses them to
 * retire a finished item, and nextTask uses them to choose between the apple hint, no hint and the
 * next button. Each finished task plays a sequence whose last step calls nextTask.
 */
#include "interaction/drag_practice.h"

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace td {

void DragPractice::bind(Fields& f) {
    bindKit(f);
    f.field("apple", apple).field("basket", basket).field("sponge", sponge).field("dirtyStar", dirtyStar);
    f.field("scrubBar", scrubBar).field("appleHint", appleHint);
    f.field("appleInBasket", appleInBasket).state().field("starClean", starClean).state();
}

void DragPractice::start() {
    DragDropScene::start();
    if (Object* a = apple.get()) tween::scale(*a, 1.08f, 0.6f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
    nextTask();
}

bool DragPractice::offers(Object& part) {
    if (&part == apple.get()) return !appleInBasket;
    if (&part == sponge.get()) return !starClean;
    return true;
}

void DragPractice::onDroppedOn(Object& item, Object& target) {
    // Set before the jump starts, so offers refuses the apple while it is still in the air.
    appleInBasket = true;
    lockDuring(sequence()
                   .then(tween::jump(item, target.position() + Vec3{0, 0.35f, 0}, 1, 1, 1.0f))
                   .call(item, [this, &item] {
                       lower(item);
                       hitEffect(item);
                       nextTask();
                   }));
}

// Rubbing: the bar fills and the star brightens as the progress grows.
void DragPractice::onRubbed(Object&, RubArea& area) {
    if (Object* bar = scrubBar.get(); bar && bar->image) bar->image->setFillAmount(area.progress);
    if (Object* star = dirtyStar.get(); star && star->sprite) {
        // The star never goes darker than 0.45: progress 0 gives 0.45, 0.5 gives 0.725 and 1 gives
        // full white.
        float c = 0.45f + 0.55f * area.progress;
        star->sprite->color = {c, c, c, 1};
    }
}

// The star is clean: the sponge goes home and the confetti flies.
void DragPractice::onRubbedFull(Object& item, RubArea&) {
    starClean = true;
    handOff();
    lower(item);
    lockDuring(sequence().then(tween::move(item, drag().previousPosition, 0.5f)).call([this] {
        fireworkEffect();
        nextTask();
    }));
}

void DragPractice::onReleased(Object&) {
    snapBack();
    nextTask();
}

void DragPractice::nextTask() {
    // With the star clean but the apple still out, the apple hint shows; the button needs both
    // flags.
    if (appleInBasket && starClean) revealNextButton();
    else if (!appleInBasket) showHint(appleHint);
    else hideHint();
}

}  // namespace td
