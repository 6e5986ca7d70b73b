// Easing curves: map a tween's linear progress t in [0, 1] to the eased progress. Back and
// elastic curves leave [0, 1] on the way, but every curve starts at 0 and ends at 1.
#pragma once
#include <cstdint>

namespace td {

enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

// The default for tweens that name no easing.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress at t; t is clamped to [0, 1] first.
float easeValue(Ease ease, float t);

}  // namespace td
