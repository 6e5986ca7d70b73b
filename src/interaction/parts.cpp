/*
 * Ties the touch parts to their scene-file fields and answers their small questions: whether an
 * item's name is accepted, where a held item may go, how far a rub has come. Hit and test settings
 * arrive as words and awake() parses them into the enum beside them, so the fields must be bound
 * before it runs, and changing a word later does not change the enum. Drop targets and rub areas
 * share one name test.
 */
#include "interaction/parts.h"

#include <algorithm>
#include <iterator>

#include "platform/scene/object.h"

namespace td {

namespace {
std::vector<std::string> words(const char* const* begin, const char* const* end) { return {begin, end}; }
// Built from the table on first use and then shared by each later bind().
const std::vector<std::string>& boundsWords() {
    static const auto w = words(std::begin(kBoundsWords), std::end(kBoundsWords));
    return w;
}
const std::vector<std::string>& dropWords() {
    static const auto w = words(std::begin(kDropWords), std::end(kDropWords));
    return w;
}
bool named(const std::vector<std::string>& names, const Object& item) {
    return names.empty() || std::find(names.begin(), names.end(), item.name) != names.end();
}
}  // namespace

// --- Draggable ---------------------------------------------------------------------------------
void Draggable::bind(Fields& f) {
    f.field("hit", hit).optional().oneOf(boundsWords());
    f.field("raise", raise).optional();
    f.field("characterLayer", characterLayer).optional();
    f.field("follow", follow).optional();
    f.field("physicsMove", physicsMove).optional();
    f.field("area", area).optional();
    f.field("pauseTweens", pauseTweens).optional();
    f.field("raiseCanvas", raiseCanvas).optional();
    f.field("hint", hint).optional();
    f.field("keepHint", keepHint).optional();
    // The scene-file key is "offset", not the member's name.
    f.field("offset", keepOffset).optional();
}

void Draggable::awake() { parseBounds(hit, hitBounds); }

Vec3 Draggable::confine(Vec3 p) const {
    // Unless `area` has exactly four numbers the point passes unchanged. std::clamp needs each
    // minimum to be no greater than its maximum. With [-2, -1, 2, 1], (3, 0, 5) becomes (2, 0, 5):
    // z is left alone.
    if (!confined()) return p;
    p.x = std::clamp(p.x, area[0], area[2]);
    p.y = std::clamp(p.y, area[1], area[3]);
    return p;
}

// --- DropTarget --------------------------------------------------------------------------------
void DropTarget::bind(Fields& f) {
    f.field("test", test).optional().oneOf(dropWords());
    f.field("point", point).optional();
    f.field("accepts", accepts).optional();
}

void DropTarget::awake() { parseDropKind(test, kind); }

bool DropTarget::takes(const Object& item) const { return named(accepts, item); }

// --- RubArea -----------------------------------------------------------------------------------
void RubArea::bind(Fields& f) {
    f.field("test", test).optional().oneOf(dropWords());
    f.field("point", point).optional();
    f.field("accepts", accepts).optional();
    f.field("step", step).optional();
    f.field("until", until).optional();
    f.field("show", show).optional().oneOf({"none", "alpha", "fade", "fill"});
    f.field("loop", loop).optional();
    f.field("progress", progress).state();
}

void RubArea::awake() { parseDropKind(test, kind); }

bool RubArea::takes(const Object& item) const { return named(accepts, item); }

bool RubArea::rub() {
    // An area that is already full answers false, so the end is reported on one tick only.
    if (full()) return false;
    // With step 0.4 and until 1, progress goes 0.4, 0.8, then 1.2 capped to 1, and the third call
    // returns true.
    progress = std::min(until, progress + step);
    // Float steps land a hair below the end; the last step counts as the end.
    if (full()) progress = until;
    showProgress();
    return full();
}

// Works from `progress` alone, so calling it again gives the same look. At 0.25 of 1, "alpha" sets
// opacity 0.25 and "fade" 0.75.
void RubArea::showProgress() {
    Object& o = *object();
    // An `until` of zero counts as finished and is never divided by.
    const float p = until > 0 ? clamp01(progress / until) : 1.0f;
    if (show == "alpha" && o.sprite) o.sprite->color.a = p;
    else if (show == "fade" && o.sprite) o.sprite->color.a = 1 - p;
    else if (show == "fill" && o.image) o.image->setFillAmount(p);
}

// --- TapTarget ---------------------------------------------------------------------------------
void TapTarget::bind(Fields& f) {
    f.field("hit", hit).optional().oneOf(boundsWords());
    f.field("click", click).optional();
}

void TapTarget::awake() { parseBounds(hit, hitBounds); }

}  // namespace td
