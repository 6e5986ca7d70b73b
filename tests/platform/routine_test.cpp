#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/routine/routine.h"

namespace td {
namespace {

Routine countTicks(int* counter, float seconds, bool realtime) {
    if (realtime) co_await waitRealtime(seconds);
    else co_await wait(seconds);
    ++*counter;
}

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

struct SpeedCase { float speed; bool realtime; int ticks; };
class RoutineAtSpeed : public ::testing::TestWithParam<SpeedCase> {};
TEST_P(RoutineAtSpeed, RealTimeWaitsIgnoreGameSpeed) {
    auto c = GetParam();
    RoutineManager m;
    int done = 0;
    m.start(countTicks(&done, 0.8f, c.realtime));
    m.update(kTickSeconds * c.speed, kTickSeconds);
    EXPECT_EQ(ticksUntil(m, done, kTickSeconds * c.speed, kTickSeconds), c.ticks);
}
INSTANTIATE_TEST_SUITE_P(Speeds, RoutineAtSpeed,
                         ::testing::Values(SpeedCase{0, true, 48}, SpeedCase{3, true, 48}, SpeedCase{3, false, 16},
                                           SpeedCase{0, false, -1}));

TEST(Routine, DiesSilentlyWithItsOwner) {
    RoutineManager m;
    int done = 0;
    auto owner = std::make_unique<Object>("owner");
    m.start(countTicks(&done, 0.1f, false), owner->ref());
    owner.reset();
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

}  // namespace
}  // namespace td
