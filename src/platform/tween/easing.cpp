/*
 * Computes eased progress from a curve name and linear progress, holding no state. Simple curves
 * are written straight into the switch, while bounce and elastic go through helpers that the In
 * and InOut cases mirror or halve.
 */
#include "platform/tween/easing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace td {
namespace {

constexpr float kBack = 1.70158f;           // the usual overshoot, about 10%
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal curvature; n is d squared, so the first reaches 1 at t = 1/d. Later ones
// dip to 0.75, 0.9375 and 0.984375: t = 0.5 takes the second, giving about 0.7656.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float outElastic(float t) {
    // The decaying sine has not died out at t = 1, where it would give about 1.0005, so the ends
    // are returned exactly.
    if (t <= 0 || t >= 1) return t;
    constexpr float c = 2 * kPi / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

float inOutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    constexpr float c = 2 * kPi / 4.5f;
    float s = std::sin((20 * t - 11.125f) * c);
    // Both halves give 0.5 at t = 0.5, where s is -1, so the curve has no jump.
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

}  // namespace

float easeValue(Ease ease, float t) {
    t = clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // The power alone would start at 2^-10, about 0.001, instead of 0.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
            return (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        // An Out curve turned about its centre is the In curve: f(t) = 1 - out(1 - t).
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
        case Ease::InElastic: return 1 - outElastic(1 - t);
        case Ease::OutElastic: return outElastic(t);
        case Ease::InOutElastic: return inOutElastic(t);
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace td
