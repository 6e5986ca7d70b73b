// The road trip on the game's own assets: the bar's growth per second of game time at any frame
// rate, crashes through the bodies' contacts (bus and car only, a tenth each, the immunity kept by
// the bus), the lane the bus settles into, the road that keeps its tiles, the win, and both trips'
// next buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "scenes/bus/bus_controller.h"
#include "scenes/bus/bus_to_des_scene.h"
#include "scenes/bus/enemy_car_controller.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// Plays the road trip with traffic that the tests control. They first silence the scene's own
// cars, then set the bar, place copies of a car where a contact is wanted, and let ticks bring
// physics, crashes and filling together. The bar's fill image holds the progress itself, so
// writing to it moves the trip forward or back. The bus is steered by finger moves alone, and its
// lane is read from its position after the release.
class Trip : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("5.1.BusToDesScene", "");
    }
    BusToDesScene& trip() { return *FlowTest::script<BusToDesScene>("BusToDesScene"); }
    BusController& controller() { return *FlowTest::script<BusController>("Bus"); }
    Object& bus() { return *find("Bus"); }
    float progress() { return trip().progress(); }
    void setProgress(float v) { find("Canvas/ProgressBar/Fill")->image->setFillAmount(v); }
    // No more traffic from the trip's own routine: the tests bring their cars themselves.
    Object* quietRoad() {
        // The template is taken before the list is emptied; afterwards the list no longer leads to
        // it.
        Object* car = trip().arrayOfBuses[0].get();
        // With nothing left to copy, the trip's routine sends no further cars. Those already sent
        // are destroyed below, and the tick after that lets them go.
        trip().arrayOfBuses.clear();
        run("wait 0.2");
        for (Object* c : carsOnTheRoad()) c->destroy();
        app->tick();
        return car;
    }
    // The copy is put in place before it is switched on, so its first contact can only happen at p
    // and not where the template stands.
    Object* carAt(Object& templ, Vec2 p) {
        Object* c = engine().scenes.current()->instantiate(templ, templ.parent());
        c->setPosition({p.x, p.y, 0});
        c->setActive(true);
        return c;
    }
    std::vector<Object*> carsOnTheRoad() {
        std::vector<Object*> out;
        // Skips inactive children, and cars marked for destruction that are still listed until the
        // engine removes them.
        for (auto& c : find("Traffic")->children())
            if (c->activeSelf() && !c->pendingDestroy()) out.push_back(c.get());
        return out;
    }
    float laneX(int i) { return trip().arrayOfTrafficPoints[static_cast<size_t>(i)]->position().x; }
};

struct Rate : testing::NamedCase {
    int hz;
};
class TripRate : public Trip, public ::testing::WithParamInterface<Rate> {};

TEST_P(TripRate, TheBarFillsInTheSameGameTimeAtAnyFrameRate) {
    quietRoad();
    // Set after the road is cleared, since clearing it takes game time in which the bar already
    // grows.
    setProgress(0);
    const float step = 1.0f / static_cast<float>(GetParam().hz);
    int ticks = 0;
    // The limit ends the loop if the bar never fills.
    while (!trip().isWon && ticks < 100000) {
        // The engine is ticked directly to choose the step.
        engine().tick(step);
        ++ticks;
    }
    ASSERT_TRUE(trip().isWon);
    // Half a step of tolerance leaves room for one tick count only: at 30 Hz the win may be off by
    // at most 1/60 s, so a single tick too many or too few fails.
    EXPECT_NEAR(static_cast<float>(ticks) * step, BusToDesScene::kTripSeconds, step / 2) << ticks << " ticks";
    EXPECT_FLOAT_EQ(progress(), 1);
    EXPECT_TRUE(BusToDesScene::isBusReachedToSchool);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
}
INSTANTIATE_TEST_SUITE_P(Hz, TripRate, ::testing::Values(Rate{{"At30"}, 30}, Rate{{"At60"}, 60}, Rate{{"At120"}, 120}),
                         testing::CaseName());

TEST_F(Trip, NothingFillsWhileTheGameIsPaused) {
    run("wait 1");
    const float before = progress();
    // The wait still ends at time scale 0, so it passes real time while game time stands still.
    engine().time.timeScale = 0;
    run("wait 2");
    EXPECT_FLOAT_EQ(progress(), before);
    engine().time.timeScale = 1;
    run("wait 1");
    EXPECT_NEAR(progress(), before + 1 / BusToDesScene::kTripSeconds, 1e-3);
}

TEST_F(Trip, ACrashCostsATenthAndTheBusSitsOutTheNextOnesUntilItsColliderIsBack) {
    Object* templ = quietRoad();
    ASSERT_TRUE(templ);
    setProgress(0.5f);
    const Vec2 at = bus().position().xy();
    // Half a unit above the bus's centre, close enough for the two bodies to overlap at once.
    carAt(*templ, {at.x, at.y + 0.5f});
    run("wait 0.05");
    EXPECT_NEAR(progress(), 0.4f, 0.01f);
    EXPECT_EQ(engine().device.vibrations, 1);
    EXPECT_EQ(played("busCrash"), 1);
    EXPECT_TRUE(controller().recovering());
    // The immunity is this switched-off collider: without it no car can touch the bus.
    EXPECT_FALSE(bus().collider->enabled);

    run("wait 0.5");
    EXPECT_LT(bus().sprite->color.a, 1) << "blinking";
    carAt(*templ, {at.x, at.y});
    run("wait 0.5");
    EXPECT_EQ(engine().device.vibrations, 1) << "immune";
    // By now 0.05 + 0.5 + 0.5 = 1.05 s have passed since the bar stood at 0.5: one tenth lost,
    // then plain filling. A second crash would have left it near 0.3.
    EXPECT_NEAR(progress(), 0.4f + 1.05f / BusToDesScene::kTripSeconds, 0.01f);

    for (Object* c : carsOnTheRoad()) c->destroy();  // the cars go while the bus still recovers
    run("wait 0.8");
    EXPECT_TRUE(bus().collider->enabled) << "1.8 s after the crash";
    EXPECT_EQ(bus().sprite->color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(controller().recovering());
    carAt(*templ, {at.x, at.y});
    run("wait 0.05");
    EXPECT_EQ(engine().device.vibrations, 2) << "and it can crash again";
}

TEST_F(Trip, ACrashAtTheStartLeavesTheBarAtZero) {
    Object* templ = quietRoad();
    setProgress(0);
    carAt(*templ, bus().position().xy());
    app->tick();
    app->tick();
    EXPECT_EQ(engine().device.vibrations, 1);
    EXPECT_GE(progress(), 0);
    // A tenth off an empty bar would give -0.1, so the loss has to stop at zero. What remains is
    // the filling of the two ticks, which the limit of 2.5 sixtieths of a second just covers.
    EXPECT_LT(progress(), 2.5f / (60 * BusToDesScene::kTripSeconds));
}

TEST_F(Trip, CarsThatCatchUpWithEachOtherDriveOn) {
    Object* templ = quietRoad();
    setProgress(0.5f);
    Object* slow = carAt(*templ, {laneX(0), -6});
    // Half a unit apart in the same lane, so the cars overlap each other while the bus is lanes
    // away; contacts between cars must neither cost progress nor switch a collider off.
    Object* fast = carAt(*templ, {laneX(0), -5.5f});
    run("wait 0.3");
    EXPECT_EQ(engine().device.vibrations, 0);
    EXPECT_EQ(played("busCrash"), 0);
    EXPECT_GT(progress(), 0.5f);
    EXPECT_TRUE(slow->collider->enabled);
    EXPECT_TRUE(fast->collider->enabled);
    EXPECT_TRUE(bus().collider->enabled);
}

TEST_F(Trip, CarsKeepToTheirLaneAndGoWhenTheyReachTheirEnd) {
    Object* templ = quietRoad();
    Object* car = carAt(*templ, {laneX(3), BusToDesScene::kTrafficStartY});
    const float desY = car->script<EnemyCarController>()->desY;
    run("wait 1");
    EXPECT_FLOAT_EQ(car->position().x, laneX(3));
    // A car closes in on desY exponentially, by a quarter of the remaining distance per second:
    // after 1 s about 78% of the way is left, since exp(-0.25) is 0.779.
    EXPECT_NEAR(car->position().y, desY + (BusToDesScene::kTrafficStartY - desY) * std::exp(-0.25f), 0.05f);
    // After 23 s in all, exp(-5.75) leaves about 0.3% of the distance, less than 0.1 for any start
    // nearer than 31 units.
    run("wait 22");
    EXPECT_TRUE(carsOnTheRoad().empty()) << "gone within 0.1 of desY";
}

struct Release : testing::NamedCase {
    Vec2 finger;  // where the finger lets go, having taken the bus at its centre
    int lane;
};
class TripRelease : public Trip, public ::testing::WithParamInterface<Release> {};

TEST_P(TripRelease, TheBusSettlesIntoTheLaneNearestItsX) {
    quietRoad();
    // Taken at its centre, so the bus's x and the finger's x agree during the slide.
    drive.down(bus().position().xy());
    for (int i = 1; i <= 20; ++i) {  // the finger slides there
        const Vec2 from = {laneX(2), BusController::kRowY};
        drive.move(from + (GetParam().finger - from) * (static_cast<float>(i) / 20));
        ASSERT_FLOAT_EQ(bus().position().y, BusController::kRowY) << "the bus keeps its row";
    }
    drive.up();
    run("wait 0.6");
    EXPECT_NEAR(bus().position().x, laneX(GetParam().lane), 1e-3);
    EXPECT_FLOAT_EQ(bus().position().y, BusController::kRowY);
    EXPECT_FALSE(controller().drag().stop);
}
// Only x decides the lane: a finger far above the road still picks by its x, and one beyond the
// last lane gets that last lane.
INSTANTIATE_TEST_SUITE_P(
    Lanes, TripRelease,
    ::testing::Values(Release{{"NearerTheLeftLane"}, {-0.5f, -3.615f}, 1}, Release{{"NearerTheRightLane"}, {2.6f, -3.615f}, 3},
                      Release{{"FarAboveTheRoad"}, {-3.0f, 4.5f}, 0}, Release{{"PastTheRoadsEdge"}, {8.0f, -3.0f}, 3}),
    testing::CaseName());

TEST_F(Trip, EqualDistancesPickTheLaneListedFirst) {
    const auto& lanes = trip().arrayOfTrafficPoints;
    const float middle = (laneX(1) + laneX(2)) / 2;
    EXPECT_EQ(BusController::nearestLane(middle, lanes), 1);
    // A hundredth past the middle is enough to tip the choice, so the tie above is a true tie and
    // not a rounding margin.
    EXPECT_EQ(BusController::nearestLane(middle + 0.01f, lanes), 2);
}

TEST_F(Trip, TakingTheBusAgainStopsItsGlideIntoTheLane) {
    quietRoad();
    drive.down(bus().position().xy());
    drive.move({-0.3f, -3.615f});
    drive.up();
    run("wait 0.1");
    // Read in mid-glide. The wait below is as long as the one in which a released bus reaches its
    // lane, so a glide that went on would show in x.
    const float x = bus().position().x;
    drive.down(bus().position().xy());
    run("wait 0.6");  // held still
    EXPECT_NEAR(bus().position().x, x, 0.02f);
    drive.up();
}

TEST_F(Trip, TheGlideIntoALaneStillMeetsACarOnTheWay) {
    Object* templ = quietRoad();
    drive.down(bus().position().xy());
    for (float x : {0.8f, 0.4f, -0.05f}) drive.move({x, BusController::kRowY});  // nearer lane 1 than lane 2
    carAt(*templ, {laneX(1) - 0.5f, BusController::kRowY});  // clear of the bus until it glides over
    // Proves that the car starts clear of the bus, so the one vibration counted below comes from
    // the glide.
    EXPECT_TRUE(physics::touching(bus()).empty());
    drive.up();
    run("wait 0.6");
    EXPECT_NEAR(bus().position().x, laneX(1), 1e-3);
    EXPECT_EQ(engine().device.vibrations, 1);
}

TEST_F(Trip, TheRoadKeepsItsTilesAndCoversTheViewThroughout) {
    Object* road = find("Road");
    for (int t = 0; t < 12 * 60; ++t) {
        app->tick();
        bool covered = false;
        // A tile counts only if it spans the view from -5 to 5 alone, which means its centre lies
        // between -4.2 and 4.2. Two tiles meeting inside the view would not do.
        for (auto& tile : road->children())
            if (tile->activeInHierarchy() && tile->position().y - 9.2f <= -5 && tile->position().y + 9.2f >= 5) covered = true;
        ASSERT_TRUE(covered) << "tick " << t;
    }
    int copies = 0;
    for (auto& tile : road->children()) copies += tile->name == "Bg" && tile->activeSelf();
    EXPECT_GE(copies, 2) << "the template's copies show";
    EXPECT_LE(road->childCount(), 5) << "tiles that have fallen are gone";
}

TEST_F(Trip, AWonTripKeepsAFullBarAndSendsNoMoreTraffic) {
    run("wait 1");
    // So near to full that the next tick wins the trip; the second of waiting before it lets the
    // routine send at least one car.
    setProgress(0.9995f);
    app->tick();
    ASSERT_TRUE(trip().isWon);
    const size_t cars = carsOnTheRoad().size();
    ASSERT_GT(cars, 0u);
    Object* car = carsOnTheRoad().front();
    const float y = car->position().y;
    // Called directly, without a contact, so the check does not depend on a car reaching the bus.
    controller().crash();
    EXPECT_FLOAT_EQ(progress(), 1) << "a crash after the win";
    run("wait 3");
    // Fewer is fine, as a car may reach its end during the wait; only new ones would raise the
    // count.
    EXPECT_LE(carsOnTheRoad().size(), cars) << "no new ones";
    EXPECT_LT(car->position().y, y) << "those on the road drive on";
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
}

struct Leg : testing::NamedCase {
    const char* scene;
    const char* next;
};
class TripLeg : public Trip, public ::testing::WithParamInterface<Leg> {};

TEST_P(TripLeg, AWonTripGoesOnThroughItsNextButton) {
    // Replaces the scene that SetUp opened, so both legs start from a fresh load.
    drive.load(GetParam().scene);
    run("wait 0.5");
    setProgress(0.9995f);
    run("wait 0.1");
    drive.press("Canvas/nextButton");
    // The order matters: the loading scene has to come up first, and the leg's next scene follows
    // from there.
    EXPECT_GT(ticksUntilScene("LoadingScene", 120), 0);
    EXPECT_GT(ticksUntilScene(GetParam().next, 300), 0);
}
INSTANTIATE_TEST_SUITE_P(Trips, TripLeg,
                         ::testing::Values(Leg{{"ToSchool"}, "5.1.BusToDesScene", "bus_puzzle"},
                                           Leg{{"Home"}, "10.1.BusToHomeScene", "10.2.FinalScene"}),
                         testing::CaseName());

}  // namespace
}  // namespace td
