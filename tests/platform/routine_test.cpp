/*
 * Drives coroutine routines by hand through a RoutineManager, and then through a whole Engine, to
 * pin when they resume and when they die. A routine runs at once up to its first wait; after that
 * update() takes a game step and a real step, and the kind of wait decides which of them counts.
 * The helper routines report progress through pointers to locals of the test. The last test checks
 * that a routine's frame is destroyed with its scene or object, and moves along when the object is
 * kept.
 */
#include <gtest/gtest.h>

#include "support/cases.h"

#include "platform/engine.h"
#include "platform/routine/busy.h"
#include "platform/routine/routine.h"
#include "platform/scene/script.h"

namespace td {
namespace {

Routine countTicks(int* counter, float seconds, bool realtime) {
    if (realtime) co_await waitRealtime(seconds);
    else co_await wait(seconds);
    ++*counter;
}

// Returns how many updates it took for the counter to leave zero, counting the one that did it. -1
// means it had not moved after 1000 updates, which is how a game-time wait under pause shows up
// without hanging the test.
int ticksUntil(RoutineManager& m, int& counter, float dt, float unscaled) {
    for (int t = 1; t <= 1000; ++t) {
        m.update(dt, unscaled);
        if (counter) return t;
    }
    return -1;
}

TEST(Routine, WaitCountsFromTheNextTick) {
    RoutineManager m;
    int done = 0;
    m.start(countTicks(&done, 0.8f, false));
    // the tick that started it does not count, then 48 ticks of 1/60 s
    m.update(kTickSeconds, kTickSeconds);
    EXPECT_EQ(ticksUntil(m, done, kTickSeconds, kTickSeconds), 48);
}

struct SpeedCase : testing::NamedCase {
    float speed;
    bool realtime;
    int ticks;
};
class RoutineAtSpeed : public ::testing::TestWithParam<SpeedCase> {};
TEST_P(RoutineAtSpeed, RealTimeWaitsIgnoreGameSpeed) {
    auto c = GetParam();
    RoutineManager m;
    int done = 0;
    m.start(countTicks(&done, 0.8f, c.realtime));
    // Uses up the tick the routine was started in, so only whole waiting ticks are counted below:
    // 0.8 s is 48 steps of 1/60 s, or 16 for a game-time wait at triple speed.
    m.update(kTickSeconds * c.speed, kTickSeconds);
    EXPECT_EQ(ticksUntil(m, done, kTickSeconds * c.speed, kTickSeconds), c.ticks);
}
INSTANTIATE_TEST_SUITE_P(Speeds, RoutineAtSpeed,
                         ::testing::Values(SpeedCase{{"real_time_while_paused"}, 0, true, 48},
                                           SpeedCase{{"real_time_at_triple_speed"}, 3, true, 48},
                                           SpeedCase{{"game_time_at_triple_speed"}, 3, false, 16},
                                           SpeedCase{{"game_time_while_paused"}, 0, false, -1}),
                         testing::CaseName{});

TEST(Routine, DiesSilentlyWithItsOwner) {
    RoutineManager m;
    int done = 0;
    auto owner = std::make_unique<Object>("owner");
    m.start(countTicks(&done, 0.1f, false), owner->ref());
    owner.reset();
    // 0.1 s is 6 ticks after the starting one, so 20 updates would have finished the wait had the
    // routine outlived its owner.
    for (int i = 0; i < 20; ++i) m.update(kTickSeconds, kTickSeconds);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(m.count(), 0u);
}

Routine inner(std::vector<int>* log) {
    log->push_back(1);
    co_await nextFrame();
    log->push_back(2);
}
Routine outer(std::vector<int>* log) {
    log->push_back(0);
    co_await inner(log);
    log->push_back(3);
}

TEST(Routine, NestedRoutineRunsToItsEndFirst) {
    RoutineManager m;
    std::vector<int> log;
    m.start(outer(&log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    m.update(kTickSeconds, kTickSeconds);  // same tick as the wait: nothing yet
    m.update(kTickSeconds, kTickSeconds);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

// --- routines live in their scene ---------------------------------------------------------------------
struct Runner : Script {
    TD_SCRIPT(Runner)
};

// Counts every tick and keeps a busy token in its frame for as long as it lives.
Routine ticking(int* ticks, Busy* busy) {
    // The token is a local of the coroutine and the loop below never ends, so busy stays held
    // until the frame itself is destroyed.
    Busy::Token token = busy->hold();
    for (;;) {
        co_await nextFrame();
        ++*ticks;
    }
}

TEST(RoutineScenes, RoutinesGoWithTheirSceneAndKeptObjectsTakeTheirsAlong) {
    Engine engine;
    engine.scenes.setScene(std::make_unique<Scene>("first"));
    Scene& first = *engine.scenes.current();
    Runner* inScene = static_cast<Runner*>(first.root().createChild("a")->addScript(std::make_unique<Runner>()));
    Object* keptObj = first.root().createChild("kept");
    Runner* keptChild = static_cast<Runner*>(keptObj->createChild("child")->addScript(std::make_unique<Runner>()));

    Busy sceneBusy, keptBusy;
    int owned = 0, unowned = 0, kept = 0;
    inScene->startRoutine(ticking(&owned, &sceneBusy));
    first.routines().start(ticking(&unowned, &sceneBusy));
    keptChild->startRoutine(ticking(&kept, &keptBusy));  // started before its object is kept
    EXPECT_EQ(first.routines().count(), 3u);
    // Keeping an object must also carry the running routines of its children: one of the three
    // moves to the kept scene's manager and goes on from where it was.
    engine.scenes.keep(keptObj);
    EXPECT_EQ(first.routines().count(), 2u);
    EXPECT_EQ(engine.scenes.kept().routines().count(), 1u);

    for (int i = 0; i < 3; ++i) engine.tick();
    EXPECT_EQ(owned, 2);  // the tick that started them does not count
    EXPECT_EQ(unowned, 2);
    EXPECT_EQ(kept, 2);

    engine.scenes.setScene(std::make_unique<Scene>("second"));
    EXPECT_FALSE(sceneBusy.held());  // their frames went with the scene
    EXPECT_TRUE(keptBusy.held());
    for (int i = 0; i < 3; ++i) engine.tick();
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(unowned, 2);
    EXPECT_EQ(kept, 5);

    // A kept script's routine lives in the kept scene, and goes when its object is destroyed.
    keptChild->startRoutine(ticking(&kept, &keptBusy));
    // Both routines hold the same Busy, so held() turns false below only once both frames are
    // gone.
    EXPECT_EQ(engine.scenes.kept().routines().count(), 2u);
    EXPECT_EQ(engine.scenes.current()->routines().count(), 0u);
    keptObj->destroy();
    engine.tick();
    EXPECT_FALSE(keptBusy.held());
    EXPECT_EQ(engine.scenes.kept().routines().count(), 0u);
}

}  // namespace
}  // namespace td
