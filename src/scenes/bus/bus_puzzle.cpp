/*
 * Runs a puzzle in which loose parts are dragged onto outlines. The two lists run in parallel: a
 * part belongs to the outline at the same index, and a right drop removes both entries. The drop
 * that empties the lists completes the puzzle after its bounce.
 */
#include "scenes/bus/bus_puzzle.h"

#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
void highlight(Object& outline, bool on) {
    if (outline.animator) outline.animator->enabled = on;
}
}  // namespace

void Bus_Puzzle::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfObjects", arrayOfObjects)
        .field("arrayOfObjectsOutline", arrayOfObjectsOutline)
        .field("full_bus", full_bus)
        .field("sounds_lines", sounds_lines);
    f.field("selectedIndex", selectedIndex).state().field("completed", completed).state();
}

void Bus_Puzzle::start() {
    DragDropScene::start();
    for (const ObjRef& r : arrayOfObjects)
        if (Object* part = r.get()) tween::scale(*part, part->localScale.x - kPulse, kPulseSeconds).loops(-1);
    if (!sounds_lines.empty()) sound::say(sounds_lines[0]);
}

// Compares addresses, so a handle whose object has gone matches nothing. Gives -1 when the object
// is not listed.
int Bus_Puzzle::indexOf(const std::vector<ObjRef>& list, const Object& o) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &o) return static_cast<int>(i);
    return -1;
}

// Loose parts answer; outlines take parts while their own part is still loose.
bool Bus_Puzzle::offers(Object& object) {
    return indexOf(arrayOfObjects, object) >= 0 || indexOf(arrayOfObjectsOutline, object) >= 0;
}

bool Bus_Puzzle::accepts(Object& item, Object& target) {
    const int i = indexOf(arrayOfObjects, item);
    // Without the i >= 0 test, two unlisted objects would match, as both give -1.
    return i >= 0 && i == indexOf(arrayOfObjectsOutline, target);
}

void Bus_Puzzle::onPickedUp(Object& part) {
    // Kept until the part is let go, so onReleased() can dim the same outline.
    selectedIndex = indexOf(arrayOfObjects, part);
    if (Object* outline = selectedIndex >= 0 ? arrayOfObjectsOutline[static_cast<size_t>(selectedIndex)].get() : nullptr)
        highlight(*outline, true);
}

void Bus_Puzzle::onReleased(Object& part) {
    lower(part);
    if (Object* outline = selectedIndex >= 0 ? arrayOfObjectsOutline[static_cast<size_t>(selectedIndex)].get() : nullptr) {
        highlight(*outline, false);
        tween::fade(*outline, 1.0f, kUnlitSeconds);
    }
    snapBack();
}

void Bus_Puzzle::onDroppedOn(Object& part, Object& outline) {
    // The kit has let the part go and cheered; the next part may be taken at once.
    lower(part);
    // The parent comes first, because the position and scale below are relative to the outline.
    part.setParent(&outline, true);
    part.localPosition = {0, 0, 0};
    part.localScale = {1, 1, 1};
    // Left running, the pulse would go on writing over the scale just set.
    tween::kill(part);  // its pulse
    const int i = indexOf(arrayOfObjects, part);
    if (i >= 0) {
        // Both lists lose the same index, or every later part would pair with the wrong outline.
        arrayOfObjects.erase(arrayOfObjects.begin() + i);
        arrayOfObjectsOutline.erase(arrayOfObjectsOutline.begin() + i);
    }
    // After the erase the old index would point at another pair or past the end.
    selectedIndex = -1;
    // Successes may overlap; only the one that placed the last part finishes the puzzle.
    const bool last = arrayOfObjectsOutline.empty();
    // A handle, not a pointer, because the part is used only after the bounce and may be gone by
    // then.
    ObjRef partRef = part.ref();
    sequence()
        .then(tween::scale(outline, outline.localScale.x - kBounce, kBounceSeconds).loops(2))
        .call(outline, [this, partRef, last, &outline] {
            if (Object* p = partRef.get()) hitEffect(*p);
            tween::scale(outline, 1.0f, kSettleSeconds);
            if (last) complete();
        });
}

void Bus_Puzzle::complete() {
    // The ending plays once, however often this is called.
    if (completed) return;
    completed = true;
    if (Object* bus = full_bus.get()) tween::fade(*bus, 1.0f, kRevealSeconds);
    if (sounds_lines.size() > 1) sound::say(sounds_lines[1]);
    revealNextButton();
}

}  // namespace td
