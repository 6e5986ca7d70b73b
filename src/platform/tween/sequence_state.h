// The inside of a sequence: its steps and where it is in them. Shared by the tween manager
// (which stores and steps sequences) and sequence.cpp (which runs them).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/routine/busy.h"
#include "platform/scene/handle.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace td {

struct SequenceStep {
    enum class Kind : uint8_t { Tween, Interval, Call, Nested };
    Kind kind = Kind::Interval;
    bool joined = false;  // starts together with the step before it
    bool done = false;    // in the current loop
    TweenRef tween;
    Sequence nested;
    float seconds = 0, left = 0;  // intervals
    std::function<void()> fn;     // calls
};

struct SequenceState {
    uint64_t id = 0;
    TweenManager* manager = nullptr;  // the one that stores it
    ObjRef owner;
    Sequence holder;  // the sequence it is a step of; empty for one stepped by its manager
    std::vector<SequenceStep> steps;
    size_t cursor = 0;  // first step of the running group
    int loops = 1;
    int loop = 0;
    bool realtime = false;
    bool paused = false;
    bool dead = false;
    bool completed = false;  // ended by reaching (or being sent to) its end, as opposed to killed
    uint32_t epoch = 0;      // bumped by kill and complete so a running step can notice
    std::function<void()> onComplete;
    std::vector<Busy::Token> tokens;
};

// Runs sequences; a friend of the manager and the handles. In sequence.cpp.
//
// Everything here may run callbacks, which may kill, complete or extend any sequence, destroy
// objects or start tweens. So steps are reached by index and looked at again after every call,
// and a state's manager keeps its depth raised while the state is worked on, so nothing is
// erased under our feet.
struct SequenceOps {
    // Steps a sequence the manager owns directly.
    static void update(SequenceState& s, float dt, float unscaledDt);
    // Kills, quietly, the whole sequence that `s` is a part of.
    static void killTree(SequenceState& s);
    // Ends the sequences of `m` whose owner, or the object of a step still to come, has gone.
    static void dropOrphans(TweenManager& m);
    // Drops every sequence of `m` without calls (its scene is going).
    static void clear(TweenManager& m);
    // Adds a step to `h`, taking over its tween or nested sequence.
    static void add(const Sequence& h, SequenceStep step);
    static void kill(SequenceState& s, bool complete);

private:
    enum class StepEnd : uint8_t { Running, Ended, Cut };
    static bool run(SequenceState& s, float dt, float udt, float& used);
    static StepEnd stepOne(SequenceState& s, size_t i, float dt, float udt, float& used);
    static StepEnd stepTween(const TweenRef& ref, float dt, float udt, float& used);
    static StepEnd stepNested(const Sequence& h, float dt, float udt, float& used);
    static bool cut(const SequenceStep& st);
    static bool broken(const SequenceState& s);
    static void rewind(SequenceState& s);
    static void release(SequenceState& s);
    static void end(SequenceState& s, bool completed);
    static void killQuiet(SequenceState& s);
    static void complete(SequenceState& s);
    static Tween* tweenOf(const TweenRef& r);
    static SequenceState& root(SequenceState& s);
    static std::vector<SequenceState*> all(TweenManager& m);
};

}  // namespace td
