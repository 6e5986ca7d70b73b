// Sequences: tweens, pauses and calls played one after another or side by side, as one unit.
//
//   Sequence s = sequence();                        // in a script: owned by its object
//   s.then(tween::jump(item, home, 1, 1, 1.0f))     // runs after the previous step
//    .with(tween::fade(shadow, 1, 1.0f))            // runs together with the previous step
//    .wait(0.5f)
//    .call([this] { hitEffect(); })
//    .onComplete([this] { nextStep(); });         // bound to the owner, like every call
//   tween::sequence(owner)                          // elsewhere: owned by any object
//
// Rules:
// - A sequence has an owner object and is stepped by the tween manager of the owner's scene.
//   When the owner is gone the sequence ends quietly: no call step, no onComplete, and the
//   tweens it still holds are killed.
// - A tween handed to then()/with() belongs to the sequence from then on: it does not move until
//   its step is reached, and reads its start values at that moment (after its own delay, if it
//   has one), so steps build on each other's end values. A tween that is no longer active when
//   handed over is skipped. A tween already running when handed over waits, where it is, for
//   its step.
// - A step stopped from outside ends the whole sequence quietly, at once: tween::kill(target)
//   or TweenRef::kill() on one of its tweens, kill() on a nested sequence, or the object a step
//   animates going away. A step completed from outside (complete(), tween::kill(target, true))
//   counts as done, and the sequence goes on. Pausing one of its tweens holds the sequence at
//   that step until it plays again.
// - Steps keep an exact clock: time left over when a step ends in the middle of a tick goes to
//   the next one, so `wait(0.5).wait(0.5)` ends on the same tick as `wait(1)`.
// - Loops restart the sequence: its tweens go back to the values read at their first start.
//   An endless tween inside a sequence holds it at that step for good (kill the sequence).
// - A sequence started in a callback takes its first step on the next tick, as tweens do.
//
// Which tool when: choreography of tweens with short calls between them is a sequence; a flow
// that waits on conditions, loops, branches or spans seconds of logic is a routine (routine.h);
// a one-shot delay is Script::after(); a tween of an object to its own position is never a timer.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/routine/busy.h"
#include "platform/scene/handle.h"
#include "platform/tween/receiver.h"
#include "platform/tween/tween.h"

namespace td {

class Object;
class TweenManager;
struct SequenceState;

// A small copyable handle, safe to keep like TweenRef: once the sequence has ended, been killed,
// lost its owner or its scene, every call is a no-op and isActive() is false.
class Sequence {
public:
    Sequence() = default;

    // Steps, chainable. They may be added while the sequence runs; they play when reached.
    Sequence then(TweenRef tween) const;     // after the previous step
    Sequence with(TweenRef tween) const;     // together with the previous step
    Sequence then(Sequence nested) const;    // a sequence as one step (it must not be running on its own)
    Sequence with(Sequence nested) const;
    Sequence wait(float seconds) const;
    Sequence call(std::function<void()> fn) const;  // skipped, like everything, once the owner is gone
    Sequence call(Receiver receiver, std::function<void()> fn) const;  // also skipped once `receiver` is gone

    // Settings.
    Sequence loops(int count) const;               // 1 = once, -1 = endless; every loop restarts
    Sequence realtime(bool on = true) const;       // every step counts real time, unaffected by the game speed
    Sequence onComplete(std::function<void()> fn) const;  // after the last loop; never for endless ones
    Sequence onComplete(Receiver receiver, std::function<void()> fn) const;
    // Keeps `token` until the sequence ends, is killed or loses its owner (released before
    // onComplete runs, so onComplete sees the lock as it will be).
    Sequence holds(Busy::Token token) const;

    // Control.
    void kill(bool complete = false) const;  // complete: every step left runs to its end at once, calls included
    void complete() const { kill(true); }
    void pause() const;
    void play() const;

    bool isActive() const;   // not ended, not killed, owner still there (paused counts)
    bool isPlaying() const;  // active and not paused
    uint64_t id() const { return id_; }
    bool empty() const { return id_ == 0; }

private:
    Sequence(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}
    SequenceState* state() const;  // even when ended; null once swept or its manager is gone
    SequenceState* live() const;   // only while active
    TweenManager* manager_ = nullptr;
    uint64_t id_ = 0;
    friend class TweenManager;
    friend struct SequenceOps;
};

namespace tween {

// A new, empty sequence owned by `owner` (none, with a log line, when it is in no scene).
Sequence sequence(Object& owner);

}  // namespace tween

}  // namespace td
