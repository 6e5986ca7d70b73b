#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/tween/sequence_state.h"
#include "platform/tween/tween_state.h"

namespace td {
namespace {

constexpr float kEpsilon = 1e-4f;  // summed 1/60 steps drift by a few ulps; do not lose a tick to it
constexpr int kMaxLoopsPerStep = 1000;  // a huge step on a tiny endless loop must not spin

uint64_t gNextId = 1;

std::vector<const TweenManager*>& registry() {
    static std::vector<const TweenManager*> managers;
    return managers;
}

// Keeps erasure away while callbacks run, wherever they are called from.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

// A tween that a live sequence holds stays stored, ended or not: the sequence may loop it.
bool held(const Tween& t) { return !t.holder.empty(); }

}  // namespace

uint64_t nextTweenId() { return gNextId++; }

// --- TweenRef -----------------------------------------------------------------------------------
Tween* TweenRef::get() const {
    if (!id_ || !TweenManager::alive(manager_)) return nullptr;
    Tween* t = manager_->find(id_);
    return t && manager_->live(*t) ? t : nullptr;
}

TweenRef TweenRef::ease(Ease e) const {
    if (Tween* t = get()) t->ease = e;
    return *this;
}
TweenRef TweenRef::delay(float seconds) const {
    if (Tween* t = get()) {
        t->delay = std::max(0.0f, seconds);
        if (t->waiting && !t->startFired) t->delayLeft = t->delay;
    }
    return *this;
}
TweenRef TweenRef::loops(int count, LoopType type) const {
    if (Tween* t = get()) {
        t->loops = count < 0 ? -1 : std::max(1, count);
        t->loopType = type;
    }
    return *this;
}
TweenRef TweenRef::realtime(bool on) const {
    if (Tween* t = get()) t->realtime = on;
    return *this;
}
TweenRef TweenRef::onStart(std::function<void()> fn) const {
    if (Tween* t = get()) t->onStart = std::move(fn);
    return *this;
}
TweenRef TweenRef::onStep(std::function<void()> fn) const {
    if (Tween* t = get()) t->onStep = std::move(fn);
    return *this;
}
TweenRef TweenRef::onLoop(std::function<void()> fn) const {
    if (Tween* t = get()) t->onLoop = std::move(fn);
    return *this;
}
TweenRef TweenRef::onComplete(std::function<void()> fn) const {
    if (Tween* t = get()) t->onComplete = std::move(fn);
    return *this;
}
TweenRef TweenRef::onStart(Receiver receiver, std::function<void()> fn) const {
    return onStart(receiver.bind(std::move(fn)));
}
TweenRef TweenRef::onStep(Receiver receiver, std::function<void()> fn) const {
    return onStep(receiver.bind(std::move(fn)));
}
TweenRef TweenRef::onLoop(Receiver receiver, std::function<void()> fn) const {
    return onLoop(receiver.bind(std::move(fn)));
}
TweenRef TweenRef::onComplete(Receiver receiver, std::function<void()> fn) const {
    return onComplete(receiver.bind(std::move(fn)));
}

void TweenRef::kill(bool complete) const {
    if (Tween* t = get()) manager_->finish(*t, complete);
}
void TweenRef::pause() const {
    if (Tween* t = get()) t->paused = true;
}
void TweenRef::play() const {
    if (Tween* t = get()) t->paused = false;
}
void TweenRef::restart() const {
    Tween* t = get();
    if (!t) return;
    ++t->epoch;
    t->paused = false;
    t->loop = 0;
    t->elapsed = 0;
    t->delayLeft = t->delay;
    t->waiting = true;
    if (t->captured)
        if (Object* o = t->target.get()) applyTween(*o, *t, 0, 0);
}
bool TweenRef::isActive() const { return get() != nullptr; }
bool TweenRef::isPlaying() const {
    Tween* t = get();
    return t && !t->paused;
}

// --- TweenManager -------------------------------------------------------------------------------
TweenManager::TweenManager() { registry().push_back(this); }

TweenManager::~TweenManager() {
    clear();  // while handles can still reach it: sequences let go of tweens held elsewhere
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool TweenManager::alive(const TweenManager* manager) {
    if (!manager) return false;
    auto& r = registry();
    return std::find(r.begin(), r.end(), manager) != r.end();
}

bool TweenManager::live(const Tween& t) const { return !t.dead && t.target.get() != nullptr; }

TweenRef TweenManager::add(std::unique_ptr<Tween> tween) {
    if (!tween) return {};
    tween->id = nextTweenId();
    tween->delayLeft = tween->delay;
    uint64_t id = tween->id;
    (depth_ > 0 ? pending_ : tweens_).push_back(std::move(tween));
    return {this, id};
}

Tween* TweenManager::find(uint64_t id) const { return findById({&tweens_, &pending_}, id); }

void TweenManager::update(float dt, float unscaledDt) {
    {
        DepthGuard guard(depth_);
        // Tweens added by callbacks wait in pending_ and take their first step next tick.
        for (size_t i = 0; i < tweens_.size(); ++i) {
            Tween& t = *tweens_[i];
            if (held(t) || t.dead || t.paused) continue;  // a sequence steps the tweens it holds
            if (!t.target.get()) {
                t.dead = true;  // target gone: end quietly
                continue;
            }
            step(t, t.realtime ? unscaledDt : dt);
        }
        // After the free tweens, so a sequence's step that ends this tick hands on to the next
        // step in the same tick.
        for (size_t i = 0; i < sequences_.size(); ++i) {
            SequenceState& s = *sequences_[i];
            if (!s.dead && s.holder.empty() && !s.paused) SequenceOps::update(s, dt, unscaledDt);
        }
    }
    sweep();
}

void TweenManager::step(Tween& t, float seconds) {
    const uint32_t epoch = t.epoch;
    // A callback may kill, complete or restart this tween, or destroy its target.
    auto interrupted = [&] { return t.dead || t.epoch != epoch || !t.target.get(); };
    auto call = [&](const std::function<void()>& fn) {
        if (fn) fn();
        return !interrupted();
    };

    if (t.waiting) {
        t.delayLeft -= seconds;
        if (t.delayLeft > kEpsilon) return;
        seconds = std::max(0.0f, -t.delayLeft);  // the rest of the step already counts
        t.delayLeft = 0;
        t.waiting = false;
        if (!t.captured && !captureTween(*t.target, t)) {
            t.dead = true;  // the part it animates has gone
            return;
        }
        if (!t.startFired) {
            t.startFired = true;
            if (!call(t.onStart)) return;
        }
    }

    t.elapsed += seconds;
    for (int guard = 0; guard < kMaxLoopsPerStep; ++guard) {
        if (t.duration > 0 && t.elapsed < t.duration - kEpsilon) {
            applyTween(*t.target, t, t.loop, t.elapsed / t.duration);
            call(t.onStep);
            return;
        }
        const bool last = t.loops >= 0 && t.loop + 1 >= t.loops;
        if (last) {
            applyTween(*t.target, t, t.loop, 1);
            t.dead = true;
            t.completed = true;
            t.overshoot = std::max(0.0f, t.elapsed - t.duration);
            ++t.epoch;
            if (t.onStep) t.onStep();
            if (t.onLoop) t.onLoop();
            if (t.onComplete) t.onComplete();
            return;
        }
        t.elapsed = std::max(0.0f, t.elapsed - t.duration);
        ++t.loop;
        if (!call(t.onLoop)) return;
        if (t.duration <= 0) {
            // An endless tween of no length: one loop per step, not a thousand.
            applyTween(*t.target, t, t.loop - 1, 1);
            call(t.onStep);
            return;
        }
    }
    t.elapsed = 0;  // gave up catching up: carry on from the start of this loop
}

void TweenManager::finish(Tween& t, bool complete) {
    if (t.dead) return;
    {
        DepthGuard guard(depth_);
        t.dead = true;
        ++t.epoch;
        Object* o = t.target.get();
        if (complete && o) {
            t.completed = true;
            t.overshoot = 0;
            if (!t.captured) captureTween(*o, t);
            if (t.captured) applyTween(*o, t, t.loops < 0 ? t.loop : t.loops - 1, 1);
            // Endless tweens never complete: they only stop at the end of their loop.
            if (t.loops >= 0) {
                if (!t.startFired) {
                    t.startFired = true;
                    if (t.onStart) t.onStart();
                }
                if (t.onComplete) t.onComplete();
            }
        }
        // A step of a sequence stopped from outside: the sequence it belongs to ends with it.
        if (!t.completed && held(t))
            if (SequenceState* s = t.holder.state()) SequenceOps::killTree(*s);
    }
    sweep();
}

void TweenManager::sweep() {
    if (depth_ > 0) return;
    auto gone = [](const std::unique_ptr<Tween>& t) {
        return (t->dead || !t->target.get()) && !(held(*t) && alive(t->holder.manager_));
    };
    std::erase_if(tweens_, gone);
    // Pending ids are all newer than the running ones, so the lists stay in id order.
    for (auto& t : pending_)
        if (!gone(t)) tweens_.push_back(std::move(t));
    pending_.clear();

    auto over = [](const std::unique_ptr<SequenceState>& s) { return s->dead && s->holder.empty(); };
    std::erase_if(sequences_, over);
    for (auto& s : pendingSequences_)
        if (!over(s)) sequences_.push_back(std::move(s));
    pendingSequences_.clear();
}

void TweenManager::clear() {
    {
        DepthGuard guard(depth_);
        SequenceOps::clear(*this);
        for (auto* list : {&tweens_, &pending_})
            for (auto& t : *list) {
                t->dead = true;
                t->holder = {};
                ++t->epoch;
            }
    }
    sweep();
}

void TweenManager::dropOrphans() {
    {
        DepthGuard guard(depth_);
        SequenceOps::dropOrphans(*this);
    }
    sweep();
}

size_t TweenManager::count() const {
    size_t n = 0;
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list)
            if (live(*t)) ++n;
    return n;
}

namespace {
// The live tweens of one target, as handles: acting on one may change the lists.
std::vector<uint64_t> idsOf(const std::vector<std::unique_ptr<Tween>>& a, const std::vector<std::unique_ptr<Tween>>& b,
                            ObjRef target) {
    std::vector<uint64_t> ids;
    for (auto* list : {&a, &b})
        for (auto& t : *list)
            if (!t->dead && t->target == target) ids.push_back(t->id);
    return ids;
}
}  // namespace

size_t TweenManager::sequenceCount() const {
    size_t n = 0;
    for (auto* list : {&sequences_, &pendingSequences_})
        for (auto& s : *list)
            if (!s->dead && s->owner.get()) ++n;
    return n;
}

void TweenManager::killAll(ObjRef target, bool complete) {
    {
        DepthGuard guard(depth_);
        for (uint64_t id : idsOf(tweens_, pending_, target)) TweenRef(this, id).kill(complete);
    }
    sweep();
}

void TweenManager::pauseAll(ObjRef target) {
    for (uint64_t id : idsOf(tweens_, pending_, target)) TweenRef(this, id).pause();
}

void TweenManager::playAll(ObjRef target) {
    for (uint64_t id : idsOf(tweens_, pending_, target)) TweenRef(this, id).play();
}

void TweenManager::restartAll(ObjRef target) {
    for (uint64_t id : idsOf(tweens_, pending_, target)) TweenRef(this, id).restart();
}

bool TweenManager::isTweening(ObjRef target, bool playingOnly) const {
    if (!target) return false;
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list)
            if (!t->dead && t->target == target && !(playingOnly && t->paused)) return true;
    return false;
}

}  // namespace td
