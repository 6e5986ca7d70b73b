#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/sequence_state.h"
#include "platform/tween/tween_state.h"

namespace td {
namespace {

constexpr float kEpsilon = 1e-4f;       // as the tweens: summed 1/60 steps drift by a few ulps
constexpr int kMaxGroupsPerStep = 1000;  // a huge step through many short steps must not spin

struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

bool ownerGone(const SequenceState& s) { return !s.owner.get(); }

float fractionUsed(float overshoot, float slice) {
    return slice > 0 ? std::clamp(1 - overshoot / slice, 0.0f, 1.0f) : 0;
}

size_t groupEnd(const SequenceState& s, size_t begin) {
    size_t e = begin + 1;
    while (e < s.steps.size() && s.steps[e].joined) ++e;
    return e;
}

}  // namespace

Tween* SequenceOps::tweenOf(const TweenRef& r) {
    return r.id_ && TweenManager::alive(r.manager_) ? r.manager_->find(r.id_) : nullptr;
}

SequenceState& SequenceOps::root(SequenceState& s) {
    SequenceState* r = &s;
    while (SequenceState* up = r->holder.state()) r = up;
    return *r;
}

std::vector<SequenceState*> SequenceOps::all(TweenManager& m) {
    std::vector<SequenceState*> out;
    for (auto* list : {&m.sequences_, &m.pendingSequences_})
        for (auto& s : *list) out.push_back(s.get());
    return out;
}

// Whether a step that has not ended yet was stopped from outside.
bool SequenceOps::cut(const SequenceStep& st) {
    if (st.done) return false;
    if (st.kind == SequenceStep::Kind::Tween) {
        const Tween* t = tweenOf(st.tween);
        return !t || (t->dead ? !t->completed : !t->target.get());
    }
    if (st.kind == SequenceStep::Kind::Nested) {
        const SequenceState* c = st.nested.state();
        return !c || (c->dead ? !c->completed : ownerGone(*c));
    }
    return false;
}

void SequenceOps::update(SequenceState& s, float dt, float unscaledDt) {
    float used = 0;
    run(s, dt, unscaledDt, used);
}

// Runs `s` for a slice of `dt` game and `udt` real seconds. True when it ended within the slice,
// with `used` the fraction of the slice it took; what is left goes to the step after.
bool SequenceOps::run(SequenceState& s, float dt, float udt, float& used) {
    DepthGuard guard(s.manager->depth_);
    if (s.realtime) dt = udt;
    const uint32_t epoch = s.epoch;
    auto interrupted = [&] { return s.dead || s.epoch != epoch; };
    if (ownerGone(s) || std::any_of(s.steps.begin() + static_cast<std::ptrdiff_t>(s.cursor), s.steps.end(), cut)) {
        killTree(s);
        return false;
    }
    float rest = 1;  // of the slice, not yet taken by the groups that ended in it
    float restAtLastLoop = 1;
    for (int n = 0; n < kMaxGroupsPerStep; ++n) {
        if (s.cursor >= s.steps.size()) {
            if (s.loops >= 0 && s.loop + 1 >= s.loops) {
                used = 1 - rest;
                end(s, true);
                return true;
            }
            ++s.loop;
            rewind(s);
            // No time taken since the step began or since the last loop: the next loop waits for
            // the next step, so a loop of no length plays once a step, as an empty tween does.
            if (rest >= restAtLastLoop) return false;
            restAtLastLoop = rest;
        }
        // A group: the step at the cursor and those joined to it, all started together.
        const size_t begin = s.cursor;
        bool allEnded = true;
        float groupUsed = 0;
        for (size_t i = begin; i < groupEnd(s, begin); ++i) {
            if (s.steps[i].done) continue;
            float u = 0;
            StepEnd e = stepOne(s, i, dt * rest, udt * rest, u);
            if (interrupted()) return false;
            if (e == StepEnd::Cut) {
                killTree(s);
                return false;
            }
            if (e == StepEnd::Running) {
                allEnded = false;
                continue;
            }
            s.steps[i].done = true;
            groupUsed = std::max(groupUsed, u);
        }
        if (!allEnded) return false;
        rest *= 1 - groupUsed;
        s.cursor = groupEnd(s, begin);
    }
    return false;
}

SequenceOps::StepEnd SequenceOps::stepOne(SequenceState& s, size_t i, float dt, float udt, float& used) {
    switch (s.steps[i].kind) {
        case SequenceStep::Kind::Interval: {
            SequenceStep& st = s.steps[i];
            st.left -= dt;
            if (st.left > kEpsilon) return StepEnd::Running;
            used = fractionUsed(std::max(0.0f, -st.left), dt);
            return StepEnd::Ended;
        }
        case SequenceStep::Kind::Call: {
            s.steps[i].done = true;  // before the call, which may complete the sequence itself
            std::function<void()> fn = s.steps[i].fn;  // a copy: the call may add steps
            if (fn) fn();
            return StepEnd::Ended;
        }
        case SequenceStep::Kind::Tween: return stepTween(s.steps[i].tween, dt, udt, used);
        case SequenceStep::Kind::Nested: return stepNested(s.steps[i].nested, dt, udt, used);
    }
    return StepEnd::Running;
}

SequenceOps::StepEnd SequenceOps::stepTween(const TweenRef& ref, float dt, float udt, float& used) {
    Tween* t = tweenOf(ref);
    if (!t || (t->dead && !t->completed) || (!t->dead && !t->target.get())) return StepEnd::Cut;
    if (t->dead) return StepEnd::Ended;  // completed from outside
    if (t->paused) return StepEnd::Running;
    const float slice = t->realtime ? udt : dt;
    // Its manager may be another scene's: keep erasure there away too. The tween itself is held,
    // so it stays stored whatever its callbacks do.
    DepthGuard guard(ref.manager_->depth_);
    ref.manager_->step(*t, slice);
    if (!t->dead) return t->target.get() ? StepEnd::Running : StepEnd::Cut;
    if (!t->completed) return StepEnd::Cut;
    used = fractionUsed(t->overshoot, slice);
    return StepEnd::Ended;
}

SequenceOps::StepEnd SequenceOps::stepNested(const Sequence& h, float dt, float udt, float& used) {
    SequenceState* c = h.state();
    if (!c || (c->dead && !c->completed)) return StepEnd::Cut;
    if (c->dead) return StepEnd::Ended;
    if (c->paused) return StepEnd::Running;
    const bool ended = run(*c, dt, udt, used);
    if (c->dead && !c->completed) return StepEnd::Cut;
    if (!ended) used = 0;
    return c->dead ? StepEnd::Ended : StepEnd::Running;
}

// Back to the first step for the next loop. Tweens go back to their start values, the last step
// first, so the values at the sequence's start win where steps share a property.
void SequenceOps::rewind(SequenceState& s) {
    s.cursor = 0;
    for (size_t i = s.steps.size(); i-- > 0;) {
        SequenceStep& st = s.steps[i];
        st.done = false;
        st.left = st.seconds;
        if (st.kind == SequenceStep::Kind::Tween) {
            if (Tween* t = tweenOf(st.tween)) {
                t->dead = false;
                t->completed = false;
                ++t->epoch;
                t->loop = 0;
                t->elapsed = 0;
                t->delayLeft = t->delay;
                t->waiting = true;
                if (t->captured)
                    if (Object* o = t->target.get()) applyTween(*o, *t, 0, 0);
            }
        } else if (st.kind == SequenceStep::Kind::Nested) {
            if (SequenceState* c = st.nested.state()) {
                c->dead = false;
                c->completed = false;
                ++c->epoch;
                c->loop = 0;
                rewind(*c);
            }
        }
    }
}

// Lets go of the tweens and sequences held below `s`, so that they can be swept.
void SequenceOps::release(SequenceState& s) {
    for (SequenceStep& st : s.steps) {
        if (st.kind == SequenceStep::Kind::Tween) {
            if (Tween* t = tweenOf(st.tween)) t->holder = {};
        } else if (st.kind == SequenceStep::Kind::Nested) {
            if (SequenceState* c = st.nested.state()) {
                c->holder = {};
                release(*c);
            }
        }
    }
}

// Over, by reaching its end (`completed`) or cut off. Only a top-level sequence lets go of its
// steps: a nested one may be played again by a loop of its parent.
void SequenceOps::end(SequenceState& s, bool completed) {
    s.dead = true;
    s.completed = completed;
    ++s.epoch;
    if (s.holder.empty()) release(s);
    s.tokens.clear();
    if (completed && s.loops >= 0 && s.onComplete && !ownerGone(s)) {
        std::function<void()> fn = s.onComplete;  // a copy: it may replace itself
        fn();
    }
}

void SequenceOps::killQuiet(SequenceState& s) {
    if (s.dead) return;
    DepthGuard guard(s.manager->depth_);
    s.dead = true;  // first: the tweens killed below report back to their holder
    ++s.epoch;
    for (size_t i = 0; i < s.steps.size(); ++i) {
        const SequenceStep& st = s.steps[i];
        if (st.kind == SequenceStep::Kind::Tween) {
            TweenRef ref = st.tween;
            if (Tween* t = tweenOf(ref); t && !t->dead) ref.manager_->finish(*t, false);
        } else if (st.kind == SequenceStep::Kind::Nested) {
            if (SequenceState* c = st.nested.state()) killQuiet(*c);
        }
    }
    end(s, false);
}

void SequenceOps::killTree(SequenceState& s) { killQuiet(root(s)); }

// Every step left runs to its end at once, in order; calls run too, so what they set up is in
// place. Endless sequences stop at the end of the loop, without onComplete, like endless tweens.
void SequenceOps::complete(SequenceState& s) {
    if (s.dead) return;
    DepthGuard guard(s.manager->depth_);
    const uint32_t epoch = ++s.epoch;  // a run of `s` further up the stack stops
    for (size_t i = s.cursor; i < s.steps.size(); ++i) {
        if (s.steps[i].done) continue;
        s.steps[i].done = true;
        switch (s.steps[i].kind) {
            case SequenceStep::Kind::Interval: break;
            case SequenceStep::Kind::Call: {
                std::function<void()> fn = s.steps[i].fn;
                if (fn && !ownerGone(s)) fn();
                break;
            }
            case SequenceStep::Kind::Tween: {
                TweenRef ref = s.steps[i].tween;
                if (Tween* t = tweenOf(ref); t && !t->dead) ref.manager_->finish(*t, true);
                break;
            }
            case SequenceStep::Kind::Nested:
                if (SequenceState* c = s.steps[i].nested.state()) complete(*c);
                break;
        }
        if (s.dead || s.epoch != epoch) return;  // a call killed or completed it meanwhile
    }
    s.cursor = s.steps.size();
    end(s, true);
}

void SequenceOps::kill(SequenceState& s, bool complete) {
    if (complete) SequenceOps::complete(s);
    else killTree(s);  // a nested one stopped from outside ends its parents too
}

// Whether `s` can never finish: its owner is gone, or a step it has still to play was stopped.
bool SequenceOps::broken(const SequenceState& s) {
    if (ownerGone(s)) return true;
    for (size_t i = s.cursor; i < s.steps.size(); ++i) {
        const SequenceStep& st = s.steps[i];
        if (cut(st)) return true;
        if (st.kind == SequenceStep::Kind::Nested && !st.done)
            if (const SequenceState* c = st.nested.state(); c && !c->dead && broken(*c)) return true;
    }
    return false;
}

void SequenceOps::dropOrphans(TweenManager& m) {
    for (SequenceState* s : all(m))
        if (!s->dead && s->holder.empty() && broken(*s)) killQuiet(*s);
}

void SequenceOps::clear(TweenManager& m) {
    for (SequenceState* s : all(m))
        if (!s->dead && s->holder.empty()) killQuiet(*s);
    // What is left is nested in sequences of other scenes: those find the step gone and end.
    for (SequenceState* s : all(m)) {
        s->dead = true;
        s->holder = {};
        ++s->epoch;
        s->tokens.clear();
    }
}

void SequenceOps::add(const Sequence& h, SequenceStep step) {
    SequenceState* s = h.live();
    if (step.kind == SequenceStep::Kind::Tween) {
        Tween* t = step.tween.get();
        if (!t) return;  // over already, or never made (the tween function said why)
        if (!s) {
            step.tween.kill();  // nothing will reach it, and it must not run on its own
            return;
        }
        if (!t->holder.empty()) {
            log::warn("a tween handed to a sequence belongs to another sequence already; step left out");
            return;
        }
        t->holder = h;
    } else if (step.kind == SequenceStep::Kind::Nested) {
        SequenceState* c = step.nested.live();
        if (!c) return;
        if (!s) {
            step.nested.kill();
            return;
        }
        for (SequenceState* up = s; up; up = up->holder.state())
            if (up == c) {
                log::warn("a sequence cannot be a step of itself; step left out");
                return;
            }
        if (!c->holder.empty()) {
            log::warn("a sequence handed to a sequence belongs to another already; step left out");
            return;
        }
        c->holder = h;
    }
    if (!s) return;
    step.left = step.seconds;
    if (s->steps.empty()) step.joined = false;
    s->steps.push_back(std::move(step));
}

// --- TweenManager ---------------------------------------------------------------------------------
Sequence TweenManager::addSequence(ObjRef owner) {
    auto s = std::make_unique<SequenceState>();
    s->id = nextTweenId();
    s->manager = this;
    s->owner = owner;
    uint64_t id = s->id;
    (depth_ > 0 ? pendingSequences_ : sequences_).push_back(std::move(s));
    return {this, id};
}

SequenceState* TweenManager::findSequence(uint64_t id) const { return findById({&sequences_, &pendingSequences_}, id); }

// --- Sequence -------------------------------------------------------------------------------------
SequenceState* Sequence::state() const {
    return id_ && TweenManager::alive(manager_) ? manager_->findSequence(id_) : nullptr;
}

SequenceState* Sequence::live() const {
    SequenceState* s = state();
    return s && !s->dead && !ownerGone(*s) ? s : nullptr;
}

namespace {
SequenceStep tweenStep(TweenRef tween, bool joined) {
    SequenceStep st;
    st.kind = SequenceStep::Kind::Tween;
    st.joined = joined;
    st.tween = tween;
    return st;
}
SequenceStep nestedStep(Sequence nested, bool joined) {
    SequenceStep st;
    st.kind = SequenceStep::Kind::Nested;
    st.joined = joined;
    st.nested = nested;
    return st;
}
}  // namespace

Sequence Sequence::then(TweenRef tween) const {
    SequenceOps::add(*this, tweenStep(tween, false));
    return *this;
}
Sequence Sequence::with(TweenRef tween) const {
    SequenceOps::add(*this, tweenStep(tween, true));
    return *this;
}
Sequence Sequence::then(Sequence nested) const {
    SequenceOps::add(*this, nestedStep(nested, false));
    return *this;
}
Sequence Sequence::with(Sequence nested) const {
    SequenceOps::add(*this, nestedStep(nested, true));
    return *this;
}
Sequence Sequence::wait(float seconds) const {
    SequenceStep st;
    st.kind = SequenceStep::Kind::Interval;
    st.seconds = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0;
    SequenceOps::add(*this, std::move(st));
    return *this;
}
Sequence Sequence::call(std::function<void()> fn) const {
    SequenceStep st;
    st.kind = SequenceStep::Kind::Call;
    st.fn = std::move(fn);
    SequenceOps::add(*this, std::move(st));
    return *this;
}
Sequence Sequence::call(Receiver receiver, std::function<void()> fn) const {
    return call(receiver.bind(std::move(fn)));
}

Sequence Sequence::loops(int count) const {
    if (SequenceState* s = live()) s->loops = count < 0 ? -1 : std::max(1, count);
    return *this;
}
Sequence Sequence::realtime(bool on) const {
    if (SequenceState* s = live()) s->realtime = on;
    return *this;
}
Sequence Sequence::onComplete(std::function<void()> fn) const {
    if (SequenceState* s = live()) s->onComplete = std::move(fn);
    return *this;
}
Sequence Sequence::onComplete(Receiver receiver, std::function<void()> fn) const {
    return onComplete(receiver.bind(std::move(fn)));
}
Sequence Sequence::holds(Busy::Token token) const {
    if (SequenceState* s = live()) s->tokens.push_back(std::move(token));
    return *this;  // otherwise the token ends here, and the hold with it
}

void Sequence::kill(bool complete) const {
    SequenceState* s = live();
    if (!s) return;
    SequenceOps::kill(*s, complete);
    manager_->sweep();
}
void Sequence::pause() const {
    if (SequenceState* s = live()) s->paused = true;
}
void Sequence::play() const {
    if (SequenceState* s = live()) s->paused = false;
}
bool Sequence::isActive() const { return live() != nullptr; }
bool Sequence::isPlaying() const {
    SequenceState* s = live();
    return s && !s->paused;
}

namespace tween {

Sequence sequence(Object& owner) {
    Scene* scene = owner.scene();
    if (!scene) {
        log::warn("sequence: \"" + owner.name + "\" is in no scene; nothing will run");
        return {};
    }
    return scene->tweens().addSequence(owner.ref());
}

}  // namespace tween
}  // namespace td
