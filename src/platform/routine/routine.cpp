#include "platform/routine/routine.h"

#include <utility>

#include "platform/core/log.h"

namespace td {
namespace {
uint64_t gFrame = 1;
constexpr float kEpsilon = 1e-4f;  // summed 1/60 steps drift by a few ulps; do not lose a tick to it
}  // namespace

uint64_t routineFrame() { return gFrame; }

void Routine::promise_type::unhandled_exception() { log::error("a timed routine failed and was stopped"); }

Routine::promise_type::~promise_type() {
    if (child) child.destroy();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    Handle h = release();
    h.resume();
    if (h.done()) {
        h.destroy();
        return false;  // finished synchronously: carry on with the caller at once
    }
    parent.promise().child = h;
    parent.promise().wait = promise_type::Wait::None;
    return true;
}

RoutineManager::~RoutineManager() { clear(); }

void RoutineManager::start(Routine routine, ObjRef owner) {
    if (!routine.valid()) return;
    Routine::Handle h = routine.release();
    uint64_t saved = gFrame;
    gFrame = frame_;
    ++depth_;
    h.resume();
    --depth_;
    gFrame = saved;
    if (h.done()) {
        h.destroy();
        return;
    }
    entries_.push_back({h, owner, !owner.empty(), false});
}

bool RoutineManager::stepEntry(Routine::Handle h, float dt, float unscaledDt) {
    if (h.done()) return true;  // ended in the tick it was handed over from another manager
    auto& p = h.promise();
    if (p.child) {
        if (!stepEntry(p.child, dt, unscaledDt)) return false;
        p.child.destroy();
        p.child = {};
        h.resume();
        return h.done();
    }
    using W = Routine::promise_type::Wait;
    if (p.armedFrame == frame_ && p.wait != W::None) return false;  // set this tick: count from the next
    bool ready = false;
    switch (p.wait) {
        case W::None: ready = true; break;
        case W::Frame: ready = true; break;
        case W::Game: p.remaining -= dt; ready = p.remaining <= kEpsilon; break;
        case W::Real: p.remaining -= unscaledDt; ready = p.remaining <= kEpsilon; break;
        case W::Until: ready = !p.until || p.until(); break;
    }
    if (!ready) return false;
    p.wait = W::None;
    p.until = nullptr;
    h.resume();
    return h.done();
}

void RoutineManager::update(float dt, float unscaledDt) {
    uint64_t saved = gFrame;
    gFrame = frame_;
    ++depth_;
    // New routines started while stepping are appended; they ran their first part already.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled || !e.handle) continue;
        if (e.owned && !e.owner) {
            e.cancelled = true;
            continue;
        }
        Routine::Handle h = e.handle;
        // The entry is looked at again: the routine may have been handed to another manager.
        if (stepEntry(h, dt, unscaledDt) && entries_[i].handle == h) {
            entries_[i].handle.destroy();
            entries_[i].handle = {};
        }
    }
    --depth_;
    gFrame = saved;
    ++frame_;  // waits set from here on belong to the next tick
    sweep();
}

void RoutineManager::sweep() {
    if (depth_ > 0) return;
    size_t out = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.handle && (e.cancelled || (e.owned && !e.owner))) {
            e.handle.destroy();
            e.handle = {};
        }
        if (e.handle) entries_[out++] = e;
    }
    entries_.resize(out);
}

void RoutineManager::stopAll(ObjRef owner) {
    for (auto& e : entries_)
        if (e.owned && e.owner == owner) e.cancelled = true;
    sweep();
}

void RoutineManager::dropOrphans() {
    for (auto& e : entries_)
        if (e.owned && !e.owner) e.cancelled = true;
    sweep();
}

namespace {
// A wait set in the source's current tick is set in the new manager's current tick.
void rearm(Routine::Handle h, uint64_t fromFrame, uint64_t toFrame) {
    for (; h; h = h.promise().child) {
        auto& p = h.promise();
        p.armedFrame = p.armedFrame == fromFrame ? toFrame : 0;
    }
}
}  // namespace

void RoutineManager::moveTo(RoutineManager& to, const std::function<bool(ObjRef owner)>& pick) {
    if (&to == this) return;
    for (auto& e : entries_) {
        if (!e.handle || e.cancelled || !e.owned || !e.owner || !pick(e.owner)) continue;
        rearm(e.handle, frame_, to.frame_);
        to.entries_.push_back(e);
        e.handle = {};  // the slot stays while a step may be walking the list; the sweep drops it
    }
    sweep();
}

void RoutineManager::clear() {
    for (auto& e : entries_) e.cancelled = true;
    if (depth_ == 0) sweep();
}

size_t RoutineManager::count() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (e.handle && !e.cancelled && !(e.owned && !e.owner)) ++n;
    return n;
}

}  // namespace td
