// Tweens: timed changes of an object's properties with easing, delay, loops and callbacks.
// (Skeleton: the tween library fills this in.)
#pragma once
#include <cstddef>

#include "platform/scene/handle.h"

namespace td {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    // One step: tweens count game time `dt`, or `unscaledDt` when marked as real-time.
    void update(float dt, float unscaledDt);
    void clear();
    void killAll(ObjRef target);
    size_t count() const;
};

}  // namespace td
