// The finger's way while it is down, tick by tick. A quick swipe jumps far between two ticks, so
// what it passed over is found on the stretch from the last point to this one, in the order the
// finger met it, not at the points alone.
//
//   trace.begin(finger);                 // touch-down: the way starts (a stretch of no length)
//   trace.moveTo(finger);                // each held tick: the stretch from where it was
//   while (next && trace.reaches(bounds(next))) { reach(next); next = ...; }
//   trace.end();
#pragma once
#include "platform/core/math.h"

namespace td {

// Where the segment a->b first meets the rectangle (edges count), as a fraction of the way from
// a; false when it misses. A segment that starts inside meets it at 0.
bool segmentMeetsRect(Vec2 a, Vec2 b, const Rect& r, float& t);

class FingerTrace {
public:
    void begin(Vec3 at);
    void moveTo(Vec3 at);
    void end() { active_ = false; }
    bool active() const { return active_; }

    // Whether the rest of this tick's stretch meets `r`. When it does, the stretch still to walk
    // starts where it met `r`, so the next test finds what lies beyond it in order.
    bool reaches(const Rect& r);

    Vec3 from() const { return {from_.x, from_.y, 0}; }
    Vec3 to() const { return {to_.x, to_.y, 0}; }

private:
    bool active_ = false;
    Vec2 from_, to_, cursor_;
};

}  // namespace td
