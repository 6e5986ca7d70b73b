// Waiting for a tween or a sequence inside a timed routine:
//
//   co_await waitTween(tween::move(bus, stop, 2.0f));
//   co_await waitSequence(sequence().then(...).wait(0.5f).call(...));
//
// The routine goes on once it has ended, been killed, or lost its target, owner or scene.
#pragma once
#include "platform/routine/routine.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace td {

inline UntilAwaiter waitTween(TweenRef tween) {
    return waitUntil([tween] { return !tween.isActive(); });
}

inline UntilAwaiter waitSequence(Sequence sequence) {
    return waitUntil([sequence] { return !sequence.isActive(); });
}

}  // namespace td
