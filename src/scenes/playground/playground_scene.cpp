/*
 * Brings the child into the playground and sends the player on to one of four rides. A first visit
 * plays the welcome card and the walk in as one locked sequence; a return from a ride skips both
 * and offers the next button at once. isAnyRideTaken, set when a ride is tapped, decides between
 * the two.
 */
#include "scenes/playground/playground_scene.h"

#include <algorithm>

#include "characters/chosen.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

// Matched by position with arrayOfPlayingAreas, so reordering either one sends taps to the wrong
// ride.
const PlaygroundScene::RideShot PlaygroundScene::kRides[4] = {
    {{-8.13f, -3.44f, 0}, 5.89f, "9.1.HorseRidingScene"},
    {{-7.22f, 3.2f, 0}, 4.59f, "9.2.TrampolineScene"},
    {{7.58f, 2.89f, 0}, 6.61f, "9.3.SlidingScene"},
    {{6.08f, -3.76f, 0}, 5.5f, "9.4.SeeSawScene"},
};

namespace {
constexpr float kFirstFade = 2.0f;   // the welcome card holds this long
constexpr float kFadeStagger = 0.5f;
constexpr float kFadeSeconds = 1.0f;
}  // namespace

void PlaygroundScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharactersSide", arrayOfCharactersSide)
        .field("arrayOfCharactersFront", arrayOfCharactersFront)
        .field("arrayOfPlayingAreas", arrayOfPlayingAreas)
        .field("walkingSound", walkingSound)
        .field("introPopUp", introPopUp)
        .field("sound_lines", sound_lines)
        .method("ResetThisLevel", [] { ResetThisLevel(); });
    f.field("currentCharacterSide", currentCharacterSide).state().field("currentCharacterFront", currentCharacterFront).state();
}

void PlaygroundScene::start() {
    DragDropScene::start();
    currentCharacterSide = chosenChild(arrayOfCharactersSide);
    currentCharacterFront = chosenChild(arrayOfCharactersFront);
    // Tested before intro(), so the card and the walk are not repeated after a ride.
    if (isAnyRideTaken) {
        // Back from a ride: the child is already here and the day may go on.
        if (Object* front = currentCharacterFront.get()) front->setActive(true);
        revealNextButton();
        return;
    }
    intro();
}

// The card's pieces fade one after another; once the last has gone the child walks in, once.
void PlaygroundScene::intro() {
    Sequence s = sequence();
    if (Object* card = introPopUp.get()) {
        card->setActive(true);
        int k = 0;
        for (const auto& piece : card->children()) {
            // Pieces without a sprite are skipped and take no place in the stagger.
            if (!piece->sprite) continue;
            // The third piece, with k = 2, starts to fade at 2 + 0.5 * 2 = 3 s and is gone at 4 s.
            TweenRef fade = tween::color(*piece, {1, 1, 1, 0}, kFadeSeconds).delay(kFirstFade + kFadeStagger * static_cast<float>(k));
            // The first fade opens the step and the others join it; chaining them with then would
            // add each delay to the fades before it.
            if (k++ == 0) s.then(fade);
            else s.with(fade);
        }
        s.call(*card, [card] { card->setActive(false); });
    }
    // Spoken as the card appears, not after it has faded.
    if (!sound_lines.empty()) sound::say(sound_lines[0]);
    walkIn(s);
    lockDuring(s);
}

// Adds the walk to the end of the caller's sequence. Both views are needed: the side view walks,
// and the front view marks the goal and takes over there. If either is missing, nothing is added.
void PlaygroundScene::walkIn(Sequence s) {
    Object* side = currentCharacterSide.get();
    Object* front = currentCharacterFront.get();
    if (!side || !front) return;
    s.call(*side, [this, side] {
        side->setActive(true);
        sound::loop(walkingSound);
        if (side->animator) side->animator->play("CHARACTER_SideWalking");
    });
    // The goal is read while the sequence is being built, when the front view may still be
    // inactive.
    s.then(tween::move(*side, front->position(), kWalkSeconds).ease(Ease::Linear));
    s.call(*front, [side, front] {
        sound::stopLoop();
        side->setActive(false);
        front->setActive(true);
    });
}

bool PlaygroundScene::offers(Object& part) {
    return std::any_of(arrayOfPlayingAreas.begin(), arrayOfPlayingAreas.end(), [&](const ObjRef& a) { return a.get() == &part; });
}

// The camera flies to the ride; the ride opens when the framing is reached.
void PlaygroundScene::onTapped(Object& area) {
    const auto it = std::find_if(arrayOfPlayingAreas.begin(), arrayOfPlayingAreas.end(), [&](const ObjRef& a) { return a.get() == &area; });
    const size_t index = static_cast<size_t>(it - arrayOfPlayingAreas.begin());
    // An area beyond the fourth has no ride, so a tap on it does nothing.
    if (index >= std::size(kRides)) return;
    const RideShot& ride = kRides[index];
    isAnyRideTaken = true;
    sound::cheer();
    Sequence zoom = sequence();
    if (Object* cam = drag().myCamera.get()) {
        // Position and size change together over the same time, and the camera keeps its own z.
        zoom.then(tween::move(*cam, {ride.camera.x, ride.camera.y, cam->position().z}, kZoomSeconds))
            .with(tween::cameraSize(*cam, ride.size, kZoomSeconds));
    }
    // The scene is loaded last, after the zoom and finish(). Without a camera there is no zoom to
    // wait for.
    lockDuring(zoom.call([this, scene = std::string(ride.scene)] {
        hitEffect(drag().location);
        finish();
        engine().scenes.loadAsync(scene);
    }));
}

}  // namespace td
