/*
 * Checks that tween sequences run their steps in order and on time, and that they end without
 * callbacks when something they depend on is killed or destroyed. The fixture builds an engine
 * with one scene, and run() feeds that scene's tween manager fixed time slices while counting
 * them. Callbacks made by note() append their name and the current step to a log, so one
 * comparison checks both order and timing. Tables of cases drive the tests that share one body.
 * Tests that need a scene change or routines call engine.tick() instead, which leaves the step
 * count alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/routine/busy.h"
#include "platform/scene/scene.h"
#include "platform/scene/script.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_await.h"

namespace td {
namespace {

constexpr float kStep = 0.05f;  // 20 steps a second: 0.5 s is step 10

// An empty script: it gives callbacks a script to be bound to, and a place to call Script::after
// from.
struct Probe : Script {
    TD_SCRIPT(Probe)
};

// A running scene with a sequence owner and two objects to animate. Steps are numbered from 1;
// note() records which step a callback ran in.
struct SequenceFixture : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    Object* owner = nullptr;
    Object* a = nullptr;
    Object* b = nullptr;
    std::vector<std::string> log;
    // Counts on across every run() of a test and is never set back, so expected stamps are totals:
    // after run(0.25f), run(1) and run(0.25f) the step is 5 + 20 + 5 = 30.
    int now = 0;

    SequenceFixture() {
        engine.scenes.setScene(std::make_unique<Scene>("sequences"));
        scene = engine.scenes.current();
        owner = scene->root().createChild("owner");
        a = scene->root().createChild("a");
        b = scene->root().createChild("b");
    }
    // The text is copied into the callback, but the step is read when the callback runs, not when
    // it is made. The callback keeps a pointer to the fixture.
    std::function<void()> note(const std::string& what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(now)); };
    }
    // Rounds rather than truncates, since a quotient a hair under a whole number would lose a
    // step. The count goes up before the update, so callbacks of the first update are stamped 1.
    // Both deltas are the same here, which is normal game speed.
    void run(float seconds, float dt = kStep) {
        const int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i) {
            ++now;
            scene->tweens().update(dt, dt);
        }
    }
    // destroy() only queues the object, and run() never reaches the end of an engine tick, so the
    // queue is flushed here to make the object go at once.
    void destroy(Object* o) {
        o->destroy();
        scene->flushDestroyed();
    }
    using Log = std::vector<std::string>;
};

// --- order and timing of the steps -------------------------------------------------------------------
struct OrderCase {
    const char* name;
    // Takes the sequence by value: the copy is a handle to the same sequence, so steps added here
    // are seen through the caller's handle.
    std::function<void(SequenceFixture&, Sequence)> build;
    float dt;
    std::vector<std::string> expect;
};
// Lets GoogleTest print the case by name when it fails. It has to stay in the namespace of
// OrderCase to be found.
std::ostream& operator<<(std::ostream& os, const OrderCase& c) { return os << c.name; }

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class SequenceOrder : public SequenceFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SequenceOrder, StepsRunWhenTheirTurnComes) {
    const OrderCase& c = GetParam();
    Sequence s = tween::sequence(*owner);
    c.build(*this, s);
    // Added after the steps are built; "done" is still expected last, in the same step as the last
    // call.
    s.onComplete(note("done"));
    run(3, c.dt);
    EXPECT_EQ(log, c.expect);
    EXPECT_FALSE(s.isActive());
}

// At kStep a 0.5 s step takes 10 updates and a 0.25 s one takes 5. A call has no length, so it is
// stamped with the update in which the step before it ended.
const OrderCase kOrderCases[] = {
    {"ThenWaitsForThePreviousStep",
     [](SequenceFixture& f, Sequence s) {
         // The first move fills updates 1 to 10, so A lands on 10. The second fills 11 to 20, so B
         // and the end both land on 20.
         s.then(tween::moveLocalX(*f.a, 1, 0.5f)).call(f.note("A")).then(tween::moveLocalX(*f.a, 2, 0.5f)).call(f.note("B"));
     },
     kStep, {"A@10", "B@20", "done@20"}},
    {"WithStartsTogetherAndTheGroupWaitsForTheLongest",
     [](SequenceFixture& f, Sequence s) {
         // with() joins the step just before it. The move of a is over at update 10, but b needs 1
         // s, so A waits until update 20.
         s.then(tween::moveLocalX(*f.a, 1, 0.5f))
             .with(tween::moveLocalX(*f.b, 1, 1).onStart(f.note("b starts")))
             .call(f.note("A"));
     },
     kStep, {"b starts@1", "A@20", "done@20"}},
    {"WaitsAndCalls",
     [](SequenceFixture& f, Sequence s) { s.wait(0.5f).call(f.note("A")).wait(0.25f).call(f.note("B")); },
     kStep, {"A@10", "B@15", "done@15"}},
    {"ZeroLengthStepsAllRunInOneStep",
     [](SequenceFixture& f, Sequence s) {
         // A wait and a move of zero length must not cost an update each: all three calls and the
         // end are stamped 1.
         s.call(f.note("A")).wait(0).call(f.note("B")).then(tween::moveLocalX(*f.a, 1, 0)).call(f.note("C"));
     },
     kStep, {"A@1", "B@1", "C@1", "done@1"}},
    // 0.4 s steps: the first wait ends 0.1 s into step 2, the second gets the other 0.3 s.
    {"TimeLeftOverGoesToTheNextStep",
     [](SequenceFixture& f, Sequence s) { s.wait(0.5f).wait(0.5f).call(f.note("A")); }, 0.4f, {"A@3", "done@3"}},
    {"NestedSequenceIsOneStep",
     [](SequenceFixture& f, Sequence s) {
         // The inner sequence ends at update 5 and reports its own end before the outer one goes
         // on to A. The 0.5 s move then takes 10 more updates, giving 15.
         Sequence inner = tween::sequence(*f.b).wait(0.25f).call(f.note("inner")).onComplete(f.note("inner done"));
         s.then(inner).call(f.note("A")).then(tween::moveLocalX(*f.a, 1, 0.5f)).call(f.note("B"));
     },
     kStep, {"inner@5", "inner done@5", "A@5", "B@15", "done@15"}},
    {"JoinedToAWait",
     [](SequenceFixture& f, Sequence s) {
         // The joined move ends first, at update 5, but the group lasts as long as the wait, so A
         // comes at 10.
         s.wait(0.5f).with(tween::moveLocalX(*f.a, 1, 0.25f).onComplete(f.note("t"))).call(f.note("A"));
     },
     kStep, {"t@5", "A@10", "done@10"}},
};
// The case name becomes part of the test name, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(All, SequenceOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return info.param.name; });

// --- tweens held by a sequence ------------------------------------------------------------------------
TEST_F(SequenceFixture, HeldTweenStartsOnlyWhenReachedFromWhereThingsAreThen) {
    // Made before the sequence, so that its handle can show it alive while held. Its start value
    // must be read when its turn comes at 1 s, not here.
    TweenRef second = tween::moveLocalX(*a, 10, 1).ease(Ease::Linear);
    Sequence s = tween::sequence(*owner)
                     .then(tween::moveLocalY(*a, 5, 0.5f))
                     .wait(0.5f)
                     .then(second)
                     .then(tween::moveLocalX(*a, 0, 1).ease(Ease::Linear));
    run(0.5f);
    EXPECT_TRUE(second.isActive());
    EXPECT_TRUE(tween::isTweening(*a));
    EXPECT_EQ(a->localPosition.x, 0);  // not moved by the tween manager on its own
    a->localPosition.x = 4;            // moved before its step: it starts from here
    run(0.5f);
    EXPECT_NEAR(a->localPosition.x, 4, 1e-4f);
    run(0.5f);
    // Half way from 4 to 10 is 7. Had the start been read when the tween was made, it would be 5.
    EXPECT_NEAR(a->localPosition.x, 7, 1e-4f);
    run(1);  // the last one starts from where the one before ended
    // At 2.5 s in all, the last move is half way from 10 back to 0.
    EXPECT_NEAR(a->localPosition.x, 5, 1e-4f);
    run(0.5f);
    EXPECT_NEAR(a->localPosition.x, 0, 1e-4f);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(scene->tweens().count(), 0u);
}

TEST_F(SequenceFixture, LoopsRestartFromTheFirstStartValues) {
    int calls = 0, done = 0;
    Sequence s = tween::sequence(*owner)
                     .then(tween::moveLocalX(*a, 2, 0.5f).ease(Ease::Linear))
                     .then(tween::moveLocalX(*a, 4, 0.5f).ease(Ease::Linear))
                     .call([&] { ++calls; })
                     .loops(2)
                     .onComplete([&] { ++done; });
    run(0.75f);
    EXPECT_NEAR(a->localPosition.x, 3, 1e-4f);
    run(0.5f);  // 0.25 s into the second loop
    // The second loop starts again from 0, so 0.25 s into a 0.5 s move to 2 gives 1. Reading the
    // start afresh would begin at 4 and give 3.
    EXPECT_NEAR(a->localPosition.x, 1, 1e-4f);
    EXPECT_EQ(calls, 1);
    run(0.75f);
    EXPECT_NEAR(a->localPosition.x, 4, 1e-4f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.isActive());

    // Endless, of no length: one loop a step, never a spin; killed, it reports nothing.
    Sequence endless = tween::sequence(*owner).call([&] { ++calls; }).loops(-1).onComplete([&] { ++done; });
    run(5 * kStep);
    // Two calls from the finished sequence plus one for each of the five steps.
    EXPECT_EQ(calls, 7);
    endless.kill();
    run(kStep);
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceFixture, CompleteRunsEveryStepLeftAtOnce) {
    Sequence s = tween::sequence(*owner)
                     .then(tween::moveLocalX(*a, 5, 1))
                     .wait(3)
                     .call(note("A"))
                     .then(tween::moveLocalX(*a, 8, 1).onComplete(note("t")))
                     .onComplete(note("done"));
    run(0.5f);
    // Half of the first move, the 3 s wait and the second move are still to come. All are finished
    // inside this call, so the log shows step 10 throughout, and x ends at the last target.
    s.complete();
    EXPECT_FALSE(s.isActive());
    EXPECT_FLOAT_EQ(a->localPosition.x, 8);
    EXPECT_EQ(log, (Log{"A@10", "t@10", "done@10"}));
    EXPECT_EQ(scene->tweens().count(), 0u);

    // A call that completes its own sequence: the rest runs once, not twice.
    log.clear();
    Sequence self;
    // The lambda refers to the variable, which is assigned before any update runs the call.
    // Completing from inside the call skips the 1 s wait, so C shares step 11 with B.
    self = tween::sequence(*owner).call([&] { self.complete(); }).call(note("B")).wait(1).call(note("C"));
    run(kStep);
    EXPECT_EQ(log, (Log{"B@11", "C@11"}));
}

TEST_F(SequenceFixture, PausingTheSequenceOrOneOfItsTweensHoldsIt) {
    Sequence s = tween::sequence(*owner).then(tween::moveLocalX(*a, 1, 0.5f)).call(note("A"));
    run(0.25f);
    s.pause();
    EXPECT_TRUE(s.isActive());
    EXPECT_FALSE(s.isPlaying());
    run(1);
    s.play();
    run(0.25f);
    // Five steps before the pause, 20 during it and five after: the paused time does not count
    // towards the 0.5 s.
    EXPECT_EQ(log, (Log{"A@30"}));

    Sequence t = tween::sequence(*owner).then(tween::moveLocalX(*b, 1, 0.5f)).call(note("B"));
    run(0.25f);
    tween::pause(*b);  // the pick-up pauses every tween of the item, held ones too
    run(1);
    tween::play(*b);
    run(0.25f);
    EXPECT_EQ(log, (Log{"A@30", "B@60"}));
    EXPECT_FALSE(t.isActive());
}

TEST_F(SequenceFixture, RealtimeSequenceIgnoresGameSpeed) {
    tween::sequence(*owner).realtime().wait(0.5f).call(note("real"));
    tween::sequence(*owner).wait(0.5f).call(note("game"));
    for (int i = 0; i < 10; ++i) {
        ++now;
        // The first delta is game time and the second real time. With game time at zero only the
        // realtime sequence gets its 0.5 s, after 10 steps.
        scene->tweens().update(0, kStep);  // a paused game
    }
    EXPECT_EQ(log, (Log{"real@10"}));
}

// --- ending quietly ------------------------------------------------------------------------------------
TEST_F(SequenceFixture, OwnerDestroyedMidSequenceEndsItQuietly) {
    Busy busy;
    TweenRef move = tween::moveLocalX(*a, 5, 1).onComplete(note("tween"));
    // Holds a tween of a, a nested sequence of b and a busy token, while only the owner is
    // destroyed. Since a and b live on, whatever stops here was stopped through the sequence.
    Sequence s = tween::sequence(*owner)
                     .then(move)
                     .with(tween::sequence(*b).wait(2).call(note("nested")))
                     .call(note("call"))
                     .onComplete(note("done"))
                     .holds(busy.hold());
    run(0.5f);
    const float x = a->localPosition.x;
    EXPECT_GT(x, 0);
    destroy(owner);
    EXPECT_FALSE(s.isActive());
    EXPECT_FALSE(move.isActive());      // its tweens go with it
    EXPECT_FALSE(tween::isTweening(*a));
    EXPECT_FALSE(busy.held());           // in the same tick
    run(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(a->localPosition.x, x);
    EXPECT_EQ(scene->tweens().count(), 0u);
    EXPECT_EQ(scene->tweens().sequenceCount(), 0u);

    // A dead sequence does not let a tween handed to it run on its own.
    TweenRef late = tween::moveLocalX(*a, 9, 0.1f);
    // Adding steps to a dead sequence is allowed. The tween handed over is ended, and neither the
    // added call nor complete() brings the sequence back to life.
    s.then(late).wait(1).call(note("late"));
    EXPECT_FALSE(late.isActive());
    s.complete();
    run(1);
    EXPECT_TRUE(log.empty());
}

// A step stopped from outside ends the whole sequence at once; a step completed from outside
// counts as done and the sequence goes on.
struct InterventionCase {
    const char* name;
    // Gets the tween of a and the nested sequence, the two halves of one group. The outer sequence
    // is not passed in, so a case can reach it only through its parts.
    std::function<void(SequenceFixture&, TweenRef, Sequence)> act;
    bool goesOn;
};
std::ostream& operator<<(std::ostream& os, const InterventionCase& c) { return os << c.name; }

class SequenceStepFromOutside : public SequenceFixture, public ::testing::WithParamInterface<InterventionCase> {};

TEST_P(SequenceStepFromOutside, KilledEndsQuietlyCompletedGoesOn) {
    const InterventionCase& c = GetParam();
    TweenRef t = tween::moveLocalX(*a, 5, 1);
    TweenRef inner = tween::moveLocalX(*b, 5, 1);
    // The tween of b sits one level down, so the killed cases also show that the end travels into
    // a nested sequence.
    Sequence nested = tween::sequence(*owner).then(inner);
    Sequence s = tween::sequence(*owner).then(t).with(nested).call(note("after")).onComplete(note("done"));
    run(0.25f);
    c.act(*this, t, nested);
    EXPECT_EQ(s.isActive(), c.goesOn) << "at once, not at the next step";
    run(2);
    if (c.goesOn) {
        // Completing one half at step 5 does not shorten the group: the other half still needs its
        // full 1 s, so the call comes at step 20.
        EXPECT_EQ(log, (Log{"after@20", "done@20"}));
    } else {
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(s.isActive());
        EXPECT_FALSE(inner.isActive());  // the rest of it is killed too
        EXPECT_LT(b->localPosition.x, 5);
    }
    EXPECT_EQ(scene->tweens().count(), 0u);
    EXPECT_EQ(scene->tweens().sequenceCount(), 0u);
}

// The flag says whether the outer sequence survives: false for each kind of kill or destruction,
// true for each kind of completion, including tween::kill with true as its second argument.
const InterventionCase kInterventionCases[] = {
    {"TweenKilled", [](SequenceFixture&, TweenRef t, Sequence) { t.kill(); }, false},
    {"AllTweensOfTheTargetKilled", [](SequenceFixture& f, TweenRef, Sequence) { tween::kill(*f.a); }, false},
    {"TargetDestroyed", [](SequenceFixture& f, TweenRef, Sequence) { f.destroy(f.a); }, false},
    {"NestedSequenceKilled", [](SequenceFixture&, TweenRef, Sequence n) { n.kill(); }, false},
    {"TweenCompleted", [](SequenceFixture&, TweenRef t, Sequence) { t.complete(); }, true},
    {"AllTweensOfTheTargetCompleted", [](SequenceFixture& f, TweenRef, Sequence) { tween::kill(*f.a, true); }, true},
    {"NestedSequenceCompleted", [](SequenceFixture&, TweenRef, Sequence n) { n.complete(); }, true},
};
INSTANTIATE_TEST_SUITE_P(All, SequenceStepFromOutside, ::testing::ValuesIn(kInterventionCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(SequenceFixture, StepsAcrossTheKeptSceneEndQuietlyWhenTheirSceneGoes) {
    Object* kept = scene->root().createChild("kept");
    engine.scenes.keep(kept);
    // The kept object's sequence holds a tween of this scene, and this scene's one a tween of the kept object.
    Sequence fromKept = tween::sequence(*kept).then(tween::moveLocalX(*a, 1, 1)).call(note("kept"));
    // Its owner goes with the scene while its tween's target is kept; fromKept is the other way
    // round. Both directions have to be cut.
    Sequence fromScene = tween::sequence(*owner).then(tween::moveLocalX(*kept, 1, 1)).call(note("scene"));
    engine.tick();
    engine.scenes.setScene(std::make_unique<Scene>("next"));
    EXPECT_FALSE(fromScene.isActive());
    const float x = kept->localPosition.x;
    EXPECT_EQ(engine.scenes.kept().tweens().count(), 0u);  // let go of, not left held for ever
    // 90 ticks are 1.5 s at 60 a second, longer than the 1 s moves, so a tween still running would
    // have moved the object and logged a call.
    for (int i = 0; i < 90; ++i) engine.tick();
    EXPECT_FALSE(fromKept.isActive());
    EXPECT_EQ(kept->localPosition.x, x);
    EXPECT_TRUE(log.empty());
}

// --- callbacks bound to their receiver --------------------------------------------------------------------
TEST_F(SequenceFixture, CallbacksBoundToAGoneReceiverAreSkipped) {
    Object* listener = scene->root().createChild("listener");
    Script* probe = listener->addScript(std::make_unique<Probe>());
    int bound = 0, unbound = 0;
    auto countBound = [&] { ++bound; };
    // Binds in four forms: object reference, ObjRef, object pointer and script. The two loops last
    // 1 s, so the loop and completion callbacks fall due after the listener is gone.
    tween::moveLocalX(*a, 1, 0.5f)
        .loops(2)
        .onStart(*listener, countBound)
        .onStep(ObjRef(listener), countBound)
        .onLoop(listener, countBound)
        .onComplete(*probe, countBound);
    // The first call is bound to the destroyed script and is skipped, but the sequence goes on to
    // the unbound one.
    tween::sequence(*owner).wait(0.5f).call(*probe, countBound).call([&] { ++unbound; });
    run(kStep);
    EXPECT_EQ(bound, 2);  // start and the first step
    destroy(listener);
    run(2);
    EXPECT_EQ(bound, 2);
    EXPECT_EQ(unbound, 1);
    EXPECT_FLOAT_EQ(a->localPosition.x, 1);  // the tween itself ran on: its target is there

    // Script::after: a timer on the script's own object, gone with it.
    Probe* ownerProbe = static_cast<Probe*>(owner->addScript(std::make_unique<Probe>()));
    Probe* bProbe = static_cast<Probe*>(b->addScript(std::make_unique<Probe>()));
    ownerProbe->after(0.5f, note("after"));
    Sequence cancelled = ownerProbe->after(0.25f, note("cancelled"));
    bProbe->after(0.25f, note("b gone"));
    run(kStep);
    cancelled.kill();
    destroy(b);
    run(1);
    // The timers start at step 41, so 0.5 s ends at 51. The other two were due at 46, but one is
    // killed and the other loses its object at step 42.
    EXPECT_EQ(log, (Log{"after@51"}));
}

// --- the busy lock ----------------------------------------------------------------------------------------
struct BusyCase {
    const char* name;
    std::function<void(SequenceFixture&, Sequence)> act;
};
std::ostream& operator<<(std::ostream& os, const BusyCase& c) { return os << c.name; }

class SequenceBusy : public SequenceFixture, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(SequenceBusy, TokenGoesWithTheSequence) {
    Busy busy;
    bool heldInOnComplete = false;  // what onComplete saw, when it ran
    // The tokens must be let go before onComplete runs, so that a callback which checks the lock
    // finds it free.
    Sequence s = tween::sequence(*owner).then(tween::moveLocalX(*a, 1, 0.5f)).onComplete([&] {
        heldInOnComplete = busy.held();
    });
    // Two separate holds through the two ways of tying a token to a sequence, hence a count of 2.
    // Each case must end both.
    busy.holdDuring(s);
    s.holds(busy.hold());
    EXPECT_EQ(busy.count(), 2);
    run(0.25f);
    GetParam().act(*this, s);
    EXPECT_FALSE(busy.held());
    EXPECT_FALSE(heldInOnComplete);
}

// Every way a sequence can stop here, by itself or from outside. The body has already run 0.25 s
// of the 0.5 s move, so "Ends" needs only the other half. After "SceneGoes" the fixture's scene
// and object pointers must not be used.
const BusyCase kBusyCases[] = {
    {"Ends", [](SequenceFixture& f, Sequence) { f.run(0.25f); }},
    {"Completed", [](SequenceFixture&, Sequence s) { s.complete(); }},
    {"Killed", [](SequenceFixture&, Sequence s) { s.kill(); }},
    {"StepKilled", [](SequenceFixture& f, Sequence) { tween::kill(*f.a); }},
    {"OwnerDestroyed", [](SequenceFixture& f, Sequence) { f.destroy(f.owner); }},
    {"SceneGoes", [](SequenceFixture& f, Sequence) { f.engine.scenes.setScene(std::make_unique<Scene>("next")); }},
};
INSTANTIATE_TEST_SUITE_P(All, SequenceBusy, ::testing::ValuesIn(kBusyCases),
                         [](const auto& info) { return info.param.name; });

TEST(Busy, TokensMoveAndOutliveTheirLock) {
    Busy::Token kept;
    {
        Busy busy;
        Busy::Token t = busy.hold();
        kept = busy.hold();
        // Moving hands the hold over without adding one, so the count stays 2. The second release
        // of the same token below does nothing, or the count would fall to 0 while kept still
        // holds.
        Busy::Token moved = std::move(t);
        EXPECT_EQ(busy.count(), 2);
        moved.release();
        moved.release();
        EXPECT_EQ(busy.count(), 1);
        EXPECT_TRUE(kept.holding());
        Sequence none;  // an empty sequence: the hold ends at once
        busy.holdDuring(none);
        EXPECT_EQ(busy.count(), 1);
    }
    EXPECT_FALSE(kept.holding());
    kept.release();  // of a lock that is gone: nothing to release, no crash
}

// --- routines waiting for sequences ---------------------------------------------------------------------
Routine awaitSequence(Sequence s, std::vector<int>* log) {
    log->push_back(0);
    co_await waitSequence(s);
    log->push_back(1);
}

TEST_F(SequenceFixture, RoutineWaitsForASequenceToEndOrDie) {
    std::vector<int> ended, killed;
    scene->routines().start(awaitSequence(tween::sequence(*owner).wait(0.5f), &ended));
    Sequence endless = tween::sequence(*owner).then(tween::moveLocalX(*a, 1, 0.5f)).loops(-1);
    scene->routines().start(awaitSequence(endless, &killed));
    // 0.5 s is 30 ticks, so after 29 the routine must still be waiting.
    for (int i = 0; i < 29; ++i) engine.tick();
    EXPECT_EQ(ended, (std::vector<int>{0}));
    engine.tick();  // routines step after tweens: it goes on in the tick the sequence ended
    EXPECT_EQ(ended, (std::vector<int>{0, 1}));
    // An endless sequence never completes, so only the kill can wake this routine. It goes on as
    // after a normal end, in the next tick.
    endless.kill();
    engine.tick();
    EXPECT_EQ(killed, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace td
