// Waiting for a tween inside a timed routine:
//
//   co_await waitTween(tween::move(bus, stop, 2.0f));
//
// The routine goes on once the tween has ended, been killed, or lost its target or scene.
#pragma once
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"

namespace td {

inline UntilAwaiter waitTween(TweenRef tween) {
    return waitUntil([tween] { return !tween.isActive(); });
}

}  // namespace td
