// Tweens: timed changes of an object's properties with easing, delay, loops and callbacks.
//
//   tween::move(hand, p2, 0.5f).loops(-1);                       // taps towards p2, endlessly
//   tween::jump(item, landing, 1, 1, 1.0f).onComplete(item, [&item] { ... });   // skipped if item is gone
//   tween::rotateBy(shine, 360, 2.0f).ease(Ease::Linear).loops(-1, LoopType::Incremental);
//
// Every tween belongs to the scene of its target and holds the target by handle: when the object
// is gone the tween ends quietly, without its callbacks. Start values are read when the tween
// starts (after its delay), so chains of tweens build on each other's end values.
//
// Callbacks name the object they work on, so they are skipped once it is gone even while the
// tween's target lives on:
//   tween::move(hand, p, 1).onComplete(*this, [this] { showNext(); });
//
// Which tool when: one tween with a callback or two is a tween; choreography of several tweens
// with short calls between them is a sequence (sequence.h); a flow that waits on conditions,
// loops, branches or spans seconds of logic is a routine (routine.h); a one-shot delay is
// Script::after(). A tween of an object to its own position is never a timer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"
#include "platform/tween/easing.h"
#include "platform/tween/receiver.h"

namespace td {

class Object;
class TweenManager;
class Sequence;
struct Tween;
struct SequenceState;

enum class LoopType : uint8_t {
    Restart,      // every loop from the start value again
    Incremental,  // every loop goes on from where the last ended, by the same change
    Yoyo,         // every other loop runs backwards
};

// A small copyable handle to one tween. Safe to keep: once the tween has ended, been killed or its
// scene has gone, every call is a no-op and isActive() is false.
class TweenRef {
public:
    TweenRef() = default;

    // Settings, chainable. Best set right after creation: delay and loops only matter before start.
    TweenRef ease(Ease e) const;
    TweenRef delay(float seconds) const;
    TweenRef loops(int count, LoopType type = LoopType::Restart) const;  // 1 = once, -1 = endless
    TweenRef realtime(bool on = true) const;  // counts real time, unaffected by the game speed
    // Callbacks, each skipped once `receiver` (the object it works on) is gone.
    TweenRef onStart(Receiver receiver, std::function<void()> fn) const;     // once, when the delay is over
    TweenRef onStep(Receiver receiver, std::function<void()> fn) const;      // after every step that moved it
    TweenRef onLoop(Receiver receiver, std::function<void()> fn) const;      // at the end of every loop, the last included
    TweenRef onComplete(Receiver receiver, std::function<void()> fn) const;  // after the last loop; never for endless ones
    // Bound to the tween's target: for a call that works on the target alone (it is skipped with
    // the tween when the target goes). Anything else names its receiver above.
    TweenRef onStart(std::function<void()> fn) const;
    TweenRef onStep(std::function<void()> fn) const;
    TweenRef onLoop(std::function<void()> fn) const;
    TweenRef onComplete(std::function<void()> fn) const;

    // Control.
    void kill(bool complete = false) const;  // complete: jump to the end value and call onComplete
    void complete() const { kill(true); }
    void pause() const;
    void play() const;
    // Back to the start values and the delay, playing. Keeps the values read at the first start
    // and does not call onStart again.
    void restart() const;

    bool isActive() const;   // alive: not ended, not killed, target still there (paused counts)
    bool isPlaying() const;  // active and not paused
    uint64_t id() const { return id_; }
    bool empty() const { return id_ == 0; }

private:
    TweenRef(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}
    Tween* get() const;
    TweenManager* manager_ = nullptr;
    uint64_t id_ = 0;
    friend class TweenManager;
    friend struct SequenceOps;
};

// The tweens and sequences of one scene. The engine steps it once per tick and clears it when
// the scene goes. Callbacks may create, kill or complete tweens and sequences, destroy objects
// or load scenes at any point.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // One step: tweens count game time `dt`, or `unscaledDt` when marked as real-time.
    void update(float dt, float unscaledDt);
    // Drops every tween and sequence without callbacks.
    void clear();
    size_t count() const;          // live tweens, those held by sequences included
    size_t sequenceCount() const;  // live sequences, nested ones included
    // Ends, at once, the sequences whose owner or the object of a step still to come has gone
    // (the scene calls it after destroying objects, so their busy tokens go in the same tick).
    void dropOrphans();

    // All tweens of one target.
    void killAll(ObjRef target, bool complete = false);
    void pauseAll(ObjRef target);
    void playAll(ObjRef target);
    void restartAll(ObjRef target);
    bool isTweening(ObjRef target, bool playingOnly = false) const;

    // Takes a tween built by the tween:: functions and returns its handle.
    TweenRef add(std::unique_ptr<Tween> tween);
    Tween* find(uint64_t id) const;
    // A new, empty sequence owned by `owner`; tween::sequence() is the usual way in.
    Sequence addSequence(ObjRef owner);
    SequenceState* findSequence(uint64_t id) const;

    // Whether `manager` still exists (handles outlive their scene).
    static bool alive(const TweenManager* manager);

private:
    bool live(const Tween& t) const;
    void step(Tween& t, float seconds);
    void finish(Tween& t, bool complete);
    void sweep();
    std::vector<std::unique_ptr<Tween>> tweens_;   // in id order
    std::vector<std::unique_ptr<Tween>> pending_;  // created during a step, joined after it
    std::vector<std::unique_ptr<SequenceState>> sequences_, pendingSequences_;  // the same, for sequences
    int depth_ = 0;                                // > 0 while callbacks may run
    friend class TweenRef;
    friend class Sequence;
    friend struct SequenceOps;
};

namespace tween {

// Position, world and local, whole or one axis.
TweenRef move(Object& obj, Vec3 to, float duration);
TweenRef moveLocal(Object& obj, Vec3 to, float duration);
TweenRef moveX(Object& obj, float to, float duration);
TweenRef moveY(Object& obj, float to, float duration);
TweenRef moveZ(Object& obj, float to, float duration);
TweenRef moveLocalX(Object& obj, float to, float duration);
TweenRef moveLocalY(Object& obj, float to, float duration);
TweenRef moveLocalZ(Object& obj, float to, float duration);

// Moves to `end` while rising by `power` (negative dips) and coming down `jumps` times. The travel
// follows the easing; the hops keep an even rhythm.
TweenRef jump(Object& obj, Vec3 end, float power, int jumps, float duration);
TweenRef jumpLocal(Object& obj, Vec3 end, float power, int jumps, float duration);

// Rotation to Euler angles (degrees) the short way round; a float is an angle about z.
TweenRef rotate(Object& obj, Vec3 euler, float duration);
TweenRef rotate(Object& obj, float z, float duration);
TweenRef rotateLocal(Object& obj, Vec3 euler, float duration);
TweenRef rotateLocal(Object& obj, float z, float duration);
// Rotation added to wherever the object is when the tween starts; 360 is a full turn.
TweenRef rotateBy(Object& obj, Vec3 by, float duration);
TweenRef rotateBy(Object& obj, float z, float duration);

// Local scale: uniform (all three axes), per vector, or one axis.
TweenRef scale(Object& obj, float to, float duration);
TweenRef scale(Object& obj, Vec3 to, float duration);
TweenRef scaleX(Object& obj, float to, float duration);
TweenRef scaleY(Object& obj, float to, float duration);
TweenRef scaleZ(Object& obj, float to, float duration);

// Shakes of the local position or rotation that end back at the start value. `vibrato` is shakes
// per second, `randomness` (0..180 degrees) how far each shake strays from straight back, and
// `fadeOut` lets the shakes die down. A float strength shakes x and y (position) or z (rotation).
TweenRef shakePosition(Object& obj, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenRef shakePosition(Object& obj, float duration, float strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenRef shakeRotation(Object& obj, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenRef shakeRotation(Object& obj, float duration, float strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);

// Colour and opacity of the object's sprite, else its UI image, else its text.
TweenRef color(Object& obj, Color to, float duration);
TweenRef fade(Object& obj, float alpha, float duration);
// UI image fill amount (kept in 0..1).
TweenRef fill(Object& obj, float amount, float duration);
// Audio source volume (the playing channel follows).
TweenRef volume(Object& obj, float to, float duration);
// Orthographic size of a camera.
TweenRef cameraSize(Object& obj, float to, float duration);
// A plain value handed to `setter` each step; lives as long as `obj`.
TweenRef value(Object& obj, float from, float to, float duration, std::function<void(float)> setter);

// All tweens of an object. Killing calls no onComplete unless `complete` is set.
void kill(Object& obj, bool complete = false);
void pause(Object& obj);
void play(Object& obj);
void restart(Object& obj);
bool isTweening(const Object& obj, bool playingOnly = false);

}  // namespace tween
}  // namespace td
