/*
 * Finds what a finger crossed between two ticks by clipping its stretch against rectangles. Each
 * moveTo() starts where the last stretch ended, and reaches() moves a cursor forward along it, so
 * rectangles must be asked for in the order they should be met.
 */
#include "interaction/trace/finger_trace.h"

#include <algorithm>
#include <cmath>

namespace td {

bool segmentMeetsRect(Vec2 a, Vec2 b, const Rect& r, float& t) {
    // Clips the segment against the two slabs of the rectangle (Liang-Barsky).
    float t0 = 0, t1 = 1;
    const float d[2] = {b.x - a.x, b.y - a.y};
    const float p[2] = {a.x, a.y};
    const float lo[2] = {r.min.x, r.min.y}, hi[2] = {r.max.x, r.max.y};
    for (int k = 0; k < 2; ++k) {
        // No movement on this axis means nothing to divide by, only inside or outside. The
        // zero-length stretch from begin() takes this path twice, testing a single point.
        if (std::fabs(d[k]) < 1e-9f) {
            if (p[k] < lo[k] || p[k] > hi[k]) return false;
            continue;
        }
        float ta = (lo[k] - p[k]) / d[k], tb = (hi[k] - p[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        // From (0, 0) to (10, 0), a rectangle spanning x 4 to 6 across the path gives t 0.4.
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    t = t0;
    return true;
}

void FingerTrace::begin(Vec3 at) {
    active_ = true;
    from_ = to_ = cursor_ = {at.x, at.y};
}

void FingerTrace::moveTo(Vec3 at) {
    if (!active_) return begin(at);
    from_ = to_;
    to_ = {at.x, at.y};
    cursor_ = from_;
}

bool FingerTrace::reaches(const Rect& r) {
    float t = 0;
    if (!active_ || !segmentMeetsRect(cursor_, to_, r, t)) return false;
    cursor_ = {cursor_.x + (to_.x - cursor_.x) * t, cursor_.y + (to_.y - cursor_.y) * t};
    return true;
}

}  // namespace td
