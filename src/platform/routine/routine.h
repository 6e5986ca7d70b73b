// Timed routines as C++20 coroutines:
//
//   Routine MyScript::walkIn() {
//       co_await wait(0.8f);          // game time
//       co_await waitRealtime(0.8f);  // real time, unaffected by the game speed
//       co_await nextFrame();
//       co_await waitUntil([this] { return done; });
//       co_await otherRoutine();      // runs it to its end first
//   }
//
// A routine runs at once up to its first wait. Waits count from the tick after they were set,
// so `wait(0.8)` resumes 48 ticks later at 60 ticks per second. A routine whose owner object is
// gone is destroyed silently, never resumed.
//
// Routines live in a scene, as its tweens do: Script::startRoutine puts one in its object's
// scene, owned by that object; one started on a scene's manager with no owner belongs to that
// scene. Either way it goes with its scene, and an object kept across scene loads takes its
// routines to the kept scene. Cancelling destroys the routine's frame, so what it holds there
// (a Busy::Token, say) is let go.
//
// Which tool when: a flow that waits on conditions, loops, branches or spans seconds of logic is a
// routine; choreography of tweens with short calls between them is a sequence (sequence.h), and
// a routine waits for one with waitSequence (tween_await.h); a one-shot delay is Script::after();
// a tween of an object to its own position is never a timer.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/handle.h"

namespace td {

class Routine {
public:
    struct promise_type {
        enum class Wait : uint8_t { None, Game, Real, Frame, Until };
        Wait wait = Wait::None;
        float remaining = 0;
        uint64_t armedFrame = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;  // a nested routine being awaited

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // co_await of a routine inside another: start it now, resume the caller when it has ended.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// The clock the routines read; set by the routine manager before each step.
uint64_t routineFrame();

struct WaitAwaiter {
    Routine::promise_type::Wait kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = kind;
        p.remaining = seconds;
        p.armedFrame = routineFrame();
    }
    void await_resume() const noexcept {}
};
struct UntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Until;
        p.until = std::move(condition);
        p.armedFrame = routineFrame();
    }
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) { return {Routine::promise_type::Wait::Game, seconds}; }
inline WaitAwaiter waitRealtime(float seconds) { return {Routine::promise_type::Wait::Real, seconds}; }
inline WaitAwaiter nextFrame() { return {Routine::promise_type::Wait::Frame, 0}; }
inline UntilAwaiter waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

class RoutineManager {
public:
    RoutineManager() = default;
    ~RoutineManager();
    RoutineManager(const RoutineManager&) = delete;
    RoutineManager& operator=(const RoutineManager&) = delete;

    // Starts the routine now. `owner` empty means it belongs to the manager's scene alone.
    void start(Routine routine, ObjRef owner = {});
    // One step: game-time waits count `dt`, real-time waits `unscaledDt`.
    void update(float dt, float unscaledDt);
    // Cancels the routines of one owner (done at the next safe point, without resuming them).
    void stopAll(ObjRef owner);
    // Cancels the routines whose owner has gone (done when objects are destroyed, so what their
    // frames hold goes in the same tick).
    void dropOrphans();
    // Hands the routines whose owner `pick` accepts over to `to` (an object kept across loads).
    void moveTo(RoutineManager& to, const std::function<bool(ObjRef owner)>& pick);
    void clear();
    size_t count() const;
    uint64_t frame() const { return frame_; }

private:
    struct Entry {
        Routine::Handle handle;
        ObjRef owner;
        bool owned = false;
        bool cancelled = false;
    };
    bool stepEntry(Routine::Handle h, float dt, float unscaledDt);  // true when finished
    void sweep();
    std::vector<Entry> entries_;
    uint64_t frame_ = 1;
    int depth_ = 0;
};

}  // namespace td
