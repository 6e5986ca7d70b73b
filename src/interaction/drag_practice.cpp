#include "interaction/drag_practice.h"

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace td {

void DragPractice::bind(Fields& f) {
    bindDragFields(f);
    f.field("apple", apple)
        .field("basket", basket)
        .field("sponge", sponge)
        .field("dirtyStar", dirtyStar)
        .field("scrubBar", scrubBar);
}

void DragPractice::start() {
    LegacyDragDropScene::start();
    if (Object* b = nextButton.get()) b->setActive(false);
    if (Object* a = apple.get()) tween::scale(*a, 1.08f, 0.6f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
    pointAtNextTask();
}

Object* DragPractice::candidateAt(Vec3 point) {
    std::vector<ObjRef> now;
    if (!appleInBasket) now.push_back(apple);
    if (!starClean) now.push_back(sponge);
    return firstHit(now, point, Bounds::Sprite);
}

bool DragPractice::hintFor(const Object& item, Vec3& p1, float& angle, Vec3& p2) {
    Object* target = item.name == "apple" ? basket.get() : dirtyStar.get();
    if (!target) return false;
    p2 = target->position();
    p1 = p2 + Vec3{1.2f, -1.2f, 0};
    angle = 0;
    return true;
}

bool DragPractice::dropTest(Object& item) {
    if (&item == apple.get()) return basket && pivotInCollider(item, *basket);
    if (&item == sponge.get() && dirtyStar && overlap(item, *dirtyStar, Bounds::Sprite)) {
        // Rubbing: progress grows every tick of contact; the cycle only ends when it is full.
        scrubProgress = std::min(1.0f, scrubProgress + kScrubStep);
        if (Object* bar = scrubBar.get(); bar && bar->image) bar->image->setFillAmount(scrubProgress);
        if (Object* star = dirtyStar.get(); star && star->sprite) {
            float c = 0.45f + 0.55f * scrubProgress;
            star->sprite->color = {c, c, c, 1};
        }
        return scrubProgress >= 1.0f;
    }
    return false;
}

void DragPractice::successSequence(Object& item) {
    if (&item == apple.get()) {
        appleInBasket = true;
        Vec3 landing = basket->position() + Vec3{0, 0.35f, 0};
        ObjRef a = &item;
        tween::jump(item, landing, 1, 1, 1.0f).onComplete([this, a] {
            if (Object* o = a.get()) {
                raiseSorting(*o, -100);
                hitEffect(*o);
            }
            stop = false;
            finishIfDone();
        });
        return;
    }
    // The star is clean: the sponge goes home and the day's confetti flies.
    starClean = true;
    raiseSorting(item, -100);
    tween::move(item, previousPosition, 0.5f).onComplete([this] {
        fireworkEffect();
        stop = false;
        finishIfDone();
    });
}

void DragPractice::afterSnapBack(Object&) { pointAtNextTask(); }

void DragPractice::pointAtNextTask() {
    if (!appleInBasket && apple) {
        Vec3 from = apple->position();
        showHint(from + Vec3{0.9f, -0.9f, 0}, 0, from + Vec3{0.3f, -0.3f, 0});
    } else {
        hideHint();
    }
}

void DragPractice::finishIfDone() {
    if (appleInBasket && starClean) revealNextButton();
    else pointAtNextTask();
}

}  // namespace td
