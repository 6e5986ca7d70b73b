/*
 * Follows a finger through two dot pictures, using the front of the current list as the only dot
 * that can be reached. Each touch feeds the trace, walkTrace checks the front dot against it, and
 * reach takes that dot off the list, draws its stretch and moves the pulse on. When a list runs
 * empty, pictureDone reveals the drawing. firstItem decides which list inPlay returns, so setting
 * it is what moves the game to the second picture.
 */
#include "scenes/school/mini_game_8.h"

#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
constexpr Color kReached{0, 1, 0, 1};
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.45f;

// Takes away the dots and dotted lines of a closed picture, leaving the full drawing to stand
// alone.
void hideGuides(const ObjRef& section) {
    Object* s = section.get();
    if (!s) return;
    if (Object* dots = s->child("Dots")) dots->setActive(false);
    if (Object* lines = s->child("Lines")) lines->setActive(false);
}
}  // namespace

void MiniGame_8_DotData::bind(Fields& f) {
    f.field("mainObject", mainObject).field("arrayOfInvisiblePoints", arrayOfInvisiblePoints);
}

void MiniGame_8::bind(Fields& f) {
    f.field("Section1", Section1)
        .field("Section2", Section2)
        .field("arrayOfItem1Points", arrayOfItem1Points)
        .field("arrayOfItem2Points", arrayOfItem2Points)
        .field("hitPS", hitPS)
        .field("nextButton", nextButton);
    f.field("firstPoint", firstPoint).optional()
        .field("introLine", introLine).optional()
        .field("pictureLines", pictureLines).optional();
    f.field("firstItem", firstItem).state()
        .field("selectedItem", selectedItem).state()
        .field("stop", stop).state()
        .field("location", location).state();
}

void MiniGame_8::start() {
    sound::say(introLine);
    showNext();
}

void MiniGame_8::touch() {
    const Input& in = engine().input;
    if (in.touchDown()) touchBegan();
    else if (in.touchUp()) touchEnded();
    else if (in.touchHeld()) touchHeld();
}

void MiniGame_8::touchBegan() {
    const Vec2 p = engine().input.touchPosition();
    const Vec2 w = screenToWorld(engine(), p);
    location = {w.x, w.y, 0};
    // Remembered for the whole touch: one that lands on a button never traces, even if the finger
    // then slides onto the dots.
    ignored_ = uiObjectAt(engine(), p) != nullptr;
    if (ignored_) return;
    trace_.begin(location);
    if (stop || inPlay().empty()) return;
    Object* next = inPlay().front().get();
    Rect r;
    // Only a touch landing on the next dot is remembered as selectedItem; pictureDone later places
    // the burst there. Tracing itself does not depend on it, so a finger may also slide in from
    // outside.
    if (next && next->spriteBounds(r) && r.contains(w)) {
        stop = true;
        selectedItem = next;
    }
    // A tap on the next dot reaches it as well: small fingers tap as often as they slide.
    walkTrace();
}

void MiniGame_8::touchHeld() {
    if (ignored_) return;
    const Vec2 w = screenToWorld(engine(), engine().input.touchPosition());
    location = {w.x, w.y, 0};
    trace_.moveTo(location);
    walkTrace();
}

void MiniGame_8::touchEnded() {
    trace_.end();
    if (ignored_) {
        ignored_ = false;
        return;
    }
    if (!selectedItem) return;
    sound::stopLoop();
    stop = false;
    selectedItem.reset();
}

// Every dot the finger met since the last tick, in the order it met them: a quick swipe across
// three dots reaches all three.
void MiniGame_8::walkTrace() {
    for (size_t guard = 0; guard < arrayOfItem1Points.size() + arrayOfItem2Points.size() + 2; ++guard) {
        // Looked up again on each pass, because reach may close the first picture and switch to
        // the second list.
        std::vector<ObjRef>& list = inPlay();
        if (list.empty()) return;
        Object* next = list.front().get();
        Rect r;
        // A dot out of reach ends the walk, so later dots cannot be taken out of order even if the
        // finger crossed them.
        if (!next || !next->activeInHierarchy() || !next->spriteBounds(r) || !trace_.reaches(r)) return;
        reach(*next);
    }
}

void MiniGame_8::reach(Object& dot) {
    sound::click();
    std::vector<ObjRef>& list = inPlay();
    if (dot.sprite) dot.sprite->color = kReached;
    if (!firstPoint) {
        // The start: the outline must end where it began, so the dot goes to the back of the line.
        firstPoint = &dot;
        // With dots A, B, C the list becomes B, C, A. Reaching B and C leaves only A, and reaching
        // A again empties the list and closes the picture. A's own stretch is drawn on that second
        // visit, not here.
        list.erase(list.begin());
        list.push_back(dot.ref());
        showNext();
        return;
    }
    list.erase(list.begin());
    // Runs alongside the game, so the finger can go on to the next dot while the stretch is still
    // appearing.
    if (auto* data = dot.script<MiniGame_8_DotData>()) startRoutine(drawStretch(data->arrayOfInvisiblePoints));
    if (!list.empty()) {
        showNext();
        return;
    }
    pictureDone(dot);
}

// Takes the list by value, since the routine lives on across its waits and needs a copy of its
// own. A new point starts every 0.1 seconds and fades for 0.2, so neighbours overlap and the line
// seems to flow.
Routine MiniGame_8::drawStretch(std::vector<ObjRef> points) {
    for (auto& p : points) {
        if (Object* o = p.get()) tween::color(*o, Color::white(), kStretchFade);
        co_await wait(kStretchStep);
    }
}

void MiniGame_8::pictureDone(Object& lastDot) {
    // Read before firstItem is set below; afterwards both pictures would look like the second.
    const bool second = firstItem;
    stop = false;
    firstItem = true;
    firstPoint.reset();
    sound::stopLoop();
    auto* data = lastDot.script<MiniGame_8_DotData>();
    Object* drawing = data ? data->mainObject.get() : nullptr;
    if (!second) {
        sound::cheer();
        // The burst waits for the drawing, so where it goes is kept now: the dot the touch began
        // on, or the closing dot when the finger slid in from elsewhere.
        const Vec3 burstAt = selectedItem ? selectedItem->position() : lastDot.position();
        if (drawing)
            tween::scale(*drawing, 1.0f, kGrowSeconds).onComplete(*this, [this, burstAt] {
                sound::hit();
                if (Object* ps = hitPS.get()) {
                    ps->setPosition(burstAt);
                    particles::play(*ps);
                }
            });
        // Only after burstAt has been taken from it. The finger may still be down, and touchEnded
        // then finds nothing left to release.
        selectedItem.reset();
        if (Object* s2 = Section2.get()) s2->setActive(true);
        hideGuides(Section1);
        // Lines may be missing: each picture checks that its own entry exists before it is said.
        if (!pictureLines.empty()) sound::say(pictureLines[0]);
        showNext();
        return;
    }
    sound::hit();
    selectedItem.reset();
    if (drawing) tween::scale(*drawing, 1.0f, kGrowSeconds);
    hideGuides(Section2);
    if (Object* b = nextButton.get()) b->setActive(true);
    if (pictureLines.size() > 1) sound::say(pictureLines[1]);
    // The list is empty by now, so this only stops the last dot's pulse.
    showNext();
}

// The dot to reach next breathes; the one before it stops.
void MiniGame_8::showNext() {
    if (Object* old = pulsing_.get()) {
        tween::kill(*old);
        // Stopping the tween leaves the dot at whatever size it had reached, so its normal size is
        // put back by hand.
        old->localScale = {1, 1, 1};
    }
    pulsing_.reset();
    std::vector<ObjRef>& list = inPlay();
    Object* next = list.empty() ? nullptr : list.front().get();
    if (!next) return;
    pulsing_ = next;
    // Yoyo runs up to 1.25 and back again, so one breath takes 0.9 seconds. It has no end of its
    // own and lasts until the next call stops it.
    tween::scale(*next, kPulseScale, kPulseSeconds).ease(Ease::InOutQuad).loops(-1, LoopType::Yoyo);
}

}  // namespace td
