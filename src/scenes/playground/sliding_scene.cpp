/*
 * Plays a slide ride with three views of the same child, handing over from one to the next at each
 * turn of the path. A tap queues the whole ride as one sequence: handOver hides the current view
 * and puts the next in its place, then a tween carries that one on. The last step, rideOver,
 * brings back the front view, counts the ride and picks the hint or the next button. Input is
 * locked while the sequence runs.
 */
#include "scenes/playground/sliding_scene.h"

#include <cmath>

#include "characters/chosen.h"
#include "interaction/drop_tests.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
constexpr float kClimbStartScale = 0.8f;
constexpr float kLadderTopScale = 0.4f;
constexpr float kChuteEndScale = 0.8f;
// Shorter than kSlideSeconds, so the child reaches its full size 0.1 s before the foot of the
// chute.
constexpr float kChuteScaleSeconds = 2.0f;

// One view takes over from another where it stands.
void handOver(Object& from, Object& to, Vec3 scale) {
    from.setActive(false);
    to.setPosition(from.position());
    to.localScale = scale;
    to.setActive(true);
}

void play(Object& view, const char* state) {
    if (view.animator) view.animator->play(state);
}
}  // namespace

void SlidingScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharactersFront", arrayOfCharactersFront)
        .field("arrayOfCharactersSide", arrayOfCharactersSide)
        .field("arrayOfCharactersBack", arrayOfCharactersBack)
        .field("kidsStandingPoint", kidsStandingPoint)
        .field("walkingSound", walkingSound)
        .field("yaaySound", yaaySound)
        .field("slidingSound", slidingSound)
        .field("standHint", standHint);
    f.field("currentCharacterFront", currentCharacterFront).state()
        .field("currentCharacterSide", currentCharacterSide).state()
        .field("currentCharacterBack", currentCharacterBack).state()
        .field("slideCount", slideCount).state();
}

void SlidingScene::start() {
    DragDropScene::start();
    currentCharacterFront = chosenChild(arrayOfCharactersFront);
    currentCharacterSide = chosenChild(arrayOfCharactersSide);
    currentCharacterBack = chosenChild(arrayOfCharactersBack);
    // The walking views are drawn over the scenery; the walk back goes over everything.
    if (Object* side = currentCharacterSide.get()) setSortingLayerDeep(*side, SortingLayer::Character);
    if (Object* front = currentCharacterFront.get()) {
        front->setPosition(kStart);
        front->setActive(true);
    }
    showHint(standHint);
}

void SlidingScene::onTapped(Object&) {
    Object* front = currentCharacterFront.get();
    Object* side = currentCharacterSide.get();
    Object* back = currentCharacterBack.get();
    // A ride needs all three views; with one missing, the tap does nothing.
    if (front && side && back) ride(*front, *side, *back);
}

void SlidingScene::ride(Object& front, Object& side, Object& back) {
    hideHint();
    // The steps are only queued here and play over about 10.1 s (3 + 2 + 2.1 + 3). The callbacks
    // hold the views by reference, so the objects must outlive the ride.
    Sequence s = sequence();
    // Up the ladder, away from the viewer.
    s.call(back, [&front, &back, this] {
        handOver(front, back, {kClimbStartScale, kClimbStartScale, 1});
        sound::loop(walkingSound);
        play(back, "CharacterBack_Walking");
    });
    s.then(tween::scale(back, kLadderTopScale, kClimbSeconds).ease(Ease::Linear))
        .with(tween::move(back, kLadderTop, kClimbSeconds).ease(Ease::Linear));
    // Across the top, facing the chute.
    s.call(side, [&back, &side] {
        handOver(back, side, {std::fabs(back.localScale.x), back.localScale.y, 1});
        play(side, "CHARACTER_SideWalking");
    });
    s.then(tween::moveX(side, kChuteTopX, kCrossSeconds).ease(Ease::Linear));
    // Down the chute, towards the viewer.
    s.call(front, [&side, &front, this] {
        handOver(side, front, side.localScale);
        front.localScale = {std::fabs(front.localScale.x), front.localScale.y, 1};
        sound::stopLoop();
        sound::effect(slidingSound);
        sound::effect(yaaySound);
        play(front, "CharacterFront_Sliding");
    });
    s.then(tween::scale(front, kChuteEndScale, kChuteScaleSeconds)).with(tween::move(front, kChuteEnd, kSlideSeconds));
    // Round the front of the slide, back to the start.
    s.call(side, [&front, &side, this] {
        setSortingLayerDeep(side, SortingLayer::UI);
        // Negative x turns the side view round for the walk left, from x 1.14 to -8.02; the
        // crossing at the top, from -4.13 to 1.21, uses positive x.
        handOver(front, side, {-std::fabs(front.localScale.x), front.localScale.y, 1});
        sound::loop(walkingSound);
        play(side, "CHARACTER_SideWalking");
    });
    s.then(tween::move(side, kStart, kWalkSeconds).ease(Ease::Linear));
    s.call(front, [this, &front, &side] { rideOver(front, side); });
    lockDuring(s);
}

void SlidingScene::rideOver(Object& front, Object& side) {
    side.setActive(false);
    front.setPosition(side.position());
    front.setActive(true);
    play(front, "CHARACTER_Idle");
    // Undoes the UI layer set for the walk back, so the next crossing at the top is drawn on the
    // characters' layer again.
    setSortingLayerDeep(side, SortingLayer::Character);
    sound::stopLoop();
    hitEffect(Vec3{0, 0, 0});
    ++slideCount;
    // Testing for equality reveals the button once, on ride 2; ride 1 and every ride from the
    // third on show the hint instead.
    if (slideCount == kRidesForNext) revealNextButton();
    else showHint(standHint);
}

}  // namespace td
