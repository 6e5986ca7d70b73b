// How long the list request waits after a failed try: doubling from the first wait up to a cap,
// with jitter so that many devices failing together do not come back together, and never under a
// second.
#pragma once

namespace td::promo {

// The wait after the `failures`-th failure in a row (1 for the first); `jitter` in 0..1 takes
// the wait down to as little as half.
inline float retryWait(int failures, float first, float cap, float jitter) {
    float w = first;
    for (int i = 1; i < failures && w < cap; ++i) w *= 2;
    if (w > cap) w = cap;
    w *= 1.0f - 0.5f * (jitter < 0 ? 0 : jitter > 1 ? 1 : jitter);
    return w < 1.0f || !(w == w) ? 1.0f : w;
}

}  // namespace td::promo
