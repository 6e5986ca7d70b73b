/*
 * Finds the paintable shapes of a page, tweens their colours and keeps the changes for undo.
 * Listing and hit-testing share one tree walk, so they agree on what a region is. fill() does not
 * record anything itself: the caller pushes the Change it returns, and later pops the step and
 * puts the colours back.
 */
#include "interaction/paint/paint_page.h"

#include <functional>

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace td::paint {

namespace {
bool isRegion(const Object& o) { return o.sprite && o.collider && o.collider->enabled; }

void walk(Object& o, const std::function<void(Object&)>& fn) {
    for (auto& c : o.children()) {
        // An inactive object takes its whole subtree out, while an active one that is no region is
        // still searched below.
        if (!c->activeSelf()) continue;
        if (isRegion(*c)) fn(*c);
        walk(*c, fn);
    }
}
}  // namespace

std::vector<Object*> regionsOf(Object& page) {
    std::vector<Object*> out;
    walk(page, [&out](Object& o) { out.push_back(&o); });
    return out;
}

Object* regionAt(Object& page, Vec2 world) {
    // The walk checks only objects below the page, so the page and its parents are checked here.
    if (!page.activeInHierarchy()) return nullptr;
    Object* best = nullptr;
    walk(page, [&](Object& o) {
        if (!o.colliderContains(world)) return;
        if (!best || o.sprite->order >= best->sprite->order) best = &o;
    });
    return best;
}

Change fill(Object& region, Color to) {
    // A fill still on its way ends where it was going: that colour is what an undo brings back.
    tween::kill(region, /*complete=*/true);
    Change c{region.ref(), region.sprite ? region.sprite->color : Color{}, to};
    tween::color(region, to, kFillSeconds);
    return c;
}

void undo(const Change& change) {
    if (Object* r = change.region.get()) {
        tween::kill(*r, true);
        tween::color(*r, change.before, kFillSeconds);
    }
}

void FillHistory::push(std::vector<Change> step) {
    if (step.empty()) return;
    steps_.push_back(std::move(step));
    while (steps_.size() > kLimit) steps_.pop_front();
}

std::vector<Change> FillHistory::pop() {
    if (steps_.empty()) return {};
    std::vector<Change> last = std::move(steps_.back());
    steps_.pop_back();
    return last;
}

}  // namespace td::paint
