/*
 * Plays one of two visits to the canteen hall, chosen in start() by the static flag
 * isEatableSelected. With the flag clear, intro() runs as a coroutine from the fading card through
 * the walk and ends by loading the counter scene. With it set, serve() dresses the table from the
 * food index kept in CanteenSideViewScene and the scene waits for a tap, which passes through
 * offers() and onTapped() to leave() and the next button. The flag and the index are static
 * because they have to outlive the scene change between hall and counter.
 */
#include "scenes/school/canteen_scene.h"

#include <algorithm>

#include "characters/chosen.h"
#include "interaction/drop_tests.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_await.h"
#include "scenes/school/canteen_side_view_scene.h"
#include "services/sound.h"

namespace td {

namespace {
// Tolerates a missing object or one without an animator, so callers can pass the result of get()
// unchecked.
void playState(Object* o, const char* state) {
    if (o && o->animator) o->animator->play(state);
}
// The walk passes in front of the table the seated child eats at.
void walksInFront(Object& side) { setSortingLayerDeep(side, SortingLayer::Character); }
// Depth first, a parent before its children, which sets the order of the fades. An inactive child
// is skipped with everything below it, and the sprite of `o` itself is not collected.
void collectSprites(Object& o, std::vector<Object*>& out) {
    for (auto& c : o.children()) {
        if (!c->activeSelf()) continue;
        if (c->sprite) out.push_back(c.get());
        collectSprites(*c, out);
    }
}
}  // namespace

void CanteenScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharactersSide", arrayOfCharactersSide)
        .field("arrayOfCharactersFront", arrayOfCharactersFront)
        .field("endPlate", endPlate)
        .field("arrayOfItemsInPlate", arrayOfItemsInPlate)
        .field("walkingSound", walkingSound)
        .field("eatingSound", eatingSound)
        .field("introPopUp", introPopUp)
        .field("eatItemArea", eatItemArea)
        .field("sounds_lines", sounds_lines)
        .field("foodHint", foodHint).optional();
    f.field("currentCharacterSide", currentCharacterSide).state()
        .field("currentCharacterFront", currentCharacterFront).state()
        .field("tapUsed", tapUsed).state();
    f.method("resetSceneVariables", [this] { resetSceneVariables(); });
}

void CanteenScene::start() {
    DragDropScene::start();
    // Both views are looked up on either visit, because a meal served with the front view still
    // ends with the side view walking away in leave().
    currentCharacterSide = chosenChild(arrayOfCharactersSide);
    currentCharacterFront = chosenChild(arrayOfCharactersFront);
    if (isEatableSelected) serve();
    else startRoutine(intro());
}

void CanteenScene::say(size_t line) {
    if (line < sounds_lines.size()) sound::say(sounds_lines[line]);
}

// The card fades away piece by piece, however many pieces it has, then the walk to the counter.
Routine CanteenScene::intro() {
    // Kept in the coroutine's frame, so the token lasts across every wait and goes when the
    // routine ends, by the early co_return too.
    auto token = busy();
    std::vector<Object*> pieces;
    if (Object* card = introPopUp.get()) {
        card->setActive(true);
        collectSprites(*card, pieces);
    }
    say(0);
    std::vector<TweenRef> fades;
    // Each piece starts half a second after the one before: three pieces start at 2.0, 2.5 and 3.0
    // seconds, and the last is gone at 4.0.
    for (size_t i = 0; i < pieces.size(); ++i)
        fades.push_back(tween::color(*pieces[i], {1, 1, 1, 0}, 1.0f).delay(2.0f + 0.5f * static_cast<float>(i)));
    // Once every fade there is has ended (none at all: at once; a piece that went: no wait for it).
    // The awaiter is a named local: GCC 12 destroys a lambda that is a temporary of a co_await
    // expression twice.
    UntilAwaiter allFaded = waitUntil([&fades] {
        // The reference to `fades` holds across the suspension because the vector lives in the
        // coroutine's frame.
        return std::none_of(fades.begin(), fades.end(), [](const TweenRef& f) { return f.isActive(); });
    });
    co_await allFaded;

    Object* side = currentCharacterSide.get();
    if (!side) co_return;
    walksInFront(*side);
    side->setActive(true);
    co_await wait(1.0f);
    sound::loop(walkingSound);
    playState(side, "CHARACTER_SideWalking");
    co_await waitTween(tween::move(*side, kCounter, 3.0f));
    playState(side, "CHARACTER_Idle");
    sound::stopLoop();
    engine().scenes.load("8.1.CanteenScene");
}

// The chosen food on the plate in front of the seated child; the hand points at it.
void CanteenScene::serve() {
    Object* front = currentCharacterFront.get();
    if (front) {
        front->setActive(true);
        // The index was set in the counter scene against that scene's own list, so it is checked
        // again here. One outside this list gives no food, and ItemPlace keeps the picture it has.
        const int n = CanteenSideViewScene::selectedEatableNumber;
        Object* place = front->find("ItemPlace");
        Object* food = n >= 0 && n < static_cast<int>(arrayOfItemsInPlate.size()) ? arrayOfItemsInPlate[static_cast<size_t>(n)].get() : nullptr;
        if (place && place->sprite && food && food->sprite) place->sprite->image = food->sprite->image;
    }
    if (Object* plate = endPlate.get()) plate->setActive(true);
    showHint(foodHint);
}

// On a walk-in visit the flag is clear, so nothing can be tapped; during a meal the food takes one
// tap.
bool CanteenScene::offers(Object& o) { return &o == eatItemArea.get() && isEatableSelected && !tapUsed; }

void CanteenScene::onTapped(Object&) {
    // Set first, so that offers() refuses another tap while the zoom and the departure run; a
    // second one would start leave() twice.
    tapUsed = true;
    finish();
    hideHint();
    sound::cheer();
    Object* cam = drag().myCamera.get();
    // Without a camera the zoom is left out, but leave() still runs, so the scene reaches its next
    // button.
    if (!cam) {
        startRoutine(leave());
        return;
    }
    // The pan and the zoom share one second, and eating starts after them. The camera keeps its
    // own z, since kZoomTo only supplies x and y.
    sequence()
        .then(tween::move(*cam, {kZoomTo.x, kZoomTo.y, cam->position().z}, 1.0f))
        .with(tween::cameraSize(*cam, kZoomSize, 1.0f))
        .call([this] {
            playState(currentCharacterFront.get(), "CharacterEating_EATING");
            startRoutine(leave());
        });
}

Routine CanteenScene::leave() {
    co_await wait(0.5f);
    sound::effect(eatingSound);
    co_await wait(1.5f);
    say(1);
    co_await wait(3.6f);
    if (Object* front = currentCharacterFront.get()) front->setActive(false);
    Object* side = currentCharacterSide.get();
    // With no side view there is no walk to wait for, so the button comes at once.
    if (!side) {
        revealNextButton();
        co_return;
    }
    walksInFront(*side);
    side->setActive(true);
    side->setPosition(kLeaveFrom);
    side->localScale.x = -side->localScale.x;  // faces the way out
    hitEffect(*side);
    sound::loop(walkingSound);
    playState(side, "CHARACTER_SideWalking");
    // From x -2.98 to -15.5 is 12.52 units in 2 seconds. The walking loop is stopped only after
    // this wait, so it lasts as long as the steps.
    co_await waitTween(tween::moveX(*side, kLeaveToX, 2.0f));
    sound::stopLoop();
    revealNextButton();
}

// Without this the static flag would still be set on the next visit, and start() would go straight
// to the meal.
void CanteenScene::resetSceneVariables() { isEatableSelected = false; }

}  // namespace td
