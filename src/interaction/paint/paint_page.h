// A page of a colouring book: regions (objects with a sprite and a collider of their shape) that
// take a colour with a tap, and the history of fills that undo walks back.
//
//   Object* region = paint::regionAt(page, finger);   // the shape on top under the finger
//   if (region) history.push({paint::fill(*region, colour)});
//   for (auto& c : history.pop()) paint::fill(c.region, c.before);
//
// A page's regions may lie on each other (a sun on the sky): the one drawn on top takes the tap.
#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace td {

class Object;

namespace paint {

// How long a region takes to turn to its new colour.
inline constexpr float kFillSeconds = 0.4f;

// Every region of the page: the active objects below it with a sprite and an enabled collider,
// in tree order.
std::vector<Object*> regionsOf(Object& page);
// The region of the page under a world point: of those whose collider holds the point, the one
// drawn on top (highest sorting order, the later one on a tie). Null when none does.
Object* regionAt(Object& page, Vec2 world);

// One region's change of colour, as undo needs it.
struct Change {
    ObjRef region;
    Color before;
    Color after;
};

// Turns the region to `to` over kFillSeconds, finishing a fill still on its way first so the
// colour it had before is the one it was going to. Returns what changed.
Change fill(Object& region, Color to);
// Puts a change back (the region goes to `before`), if the region is still there.
void undo(const Change& change);

// The fills of one page, newest last. Each step is one action of the child: a tap filling a
// region, or a clear of the whole page.
class FillHistory {
public:
    static constexpr size_t kLimit = 60;  // the oldest steps are forgotten beyond it

    void push(std::vector<Change> step);  // an empty step is not kept
    // The newest step, taken off; empty when there is none.
    std::vector<Change> pop();
    bool empty() const { return steps_.empty(); }
    size_t size() const { return steps_.size(); }
    void clear() { steps_.clear(); }

private:
    std::deque<std::vector<Change>> steps_;
};

}  // namespace paint
}  // namespace td
