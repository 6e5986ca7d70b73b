// The bus at its stops on the game's own assets: boarding at home, arrival at school, the taps
// that count, the walkers' spacing at game speed 3, the outfit on the chosen child only, and the
// flag that a new day clears.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "platform/scene/scene.h"
#include "scenes/bus/bus_scene.h"
#include "scenes/bus/bus_to_des_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// Plays the bus scene through taps and ticks and checks what its script, its children's views and
// the game clock show after each step. One static flag picks the phase: clear for boarding at
// home, set for getting off at school, and it outlives a scene load. A test therefore sets it
// before the scene opens, waits until the bus has parked, and only then taps. Delays are measured
// in game time, so the expected gaps do not depend on the speed-up while the children walk.
constexpr const char* kScene = "5.0.BusScene";

class BusStop : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start(kScene, "");
    }
    // The scene again, at school when `atSchool`.
    void reopen(bool atSchool) {
        // The flag goes in before the load, so the scene finds it when it starts in the tick
        // below; set later, the scene would open in the wrong phase.
        drive.setStatic("BusToDesScene.isBusReachedToSchool", atSchool);
        drive.load(kScene);
        app->tick();  // the scene starts
    }
    // Looked up on each call: reopening replaces the scene, and a reference kept from before would
    // point at the old script.
    BusScene& bus() { return *FlowTest::script<BusScene>("BusScene"); }
    Object& view(const std::vector<ObjRef>& list, int i) { return *list[static_cast<size_t>(i)].get(); }
    Object& front(int i) { return view(bus().arrayOfCharacterFront, i); }
    Object& side(int i) { return view(bus().arrayOfCharacterSide, i); }
    Object& back(int i) { return view(bus().arrayOfCharacterBack, i); }
    Object& busObject() { return *bus().busObject.get(); }
    Vec2 onTheBus() { return colliderCentre(busObject()); }
    float speed() { return engine().time.timeScale; }
    double gameTime() { return engine().time.time; }
    // Ticks until `moved` holds for child i, giving the game time it first held (-1 if never).
    template <class F> double firstTime(F moved, int limit = 4000) {
        for (int t = 0; t < limit; ++t) {
            if (moved()) return gameTime();
            app->tick();
        }
        return -1;
    }
};

TEST_F(BusStop, TapsOnTheDrivingBusOrBesideTheParkedOneDoNothing) {
    EXPECT_FALSE(BusToDesScene::isBusReachedToSchool);
    run("wait 0.8");
    // The centre of the collider is read at the moment of the tap, so the tap does land on the
    // moving bus and is ignored for its timing, not for its place.
    drive.tap(onTheBus());  // still driving in
    run("wait 1.5");
    EXPECT_FLOAT_EQ(busObject().position().x, BusScene::kHomeStopX);
    EXPECT_TRUE(bus().waitingForTap());
    EXPECT_TRUE(find("indicator")->activeSelf());
    EXPECT_GT(played("start_sound"), 0);
    Rect r;
    ASSERT_TRUE(busObject().colliderBounds(r));
    // Each point lies 0.3 outside one edge of the collider's bounds (right, left, top), so it
    // misses whatever the other coordinate is.
    for (Vec2 beside : {Vec2{r.max.x + 0.3f, -1.6f}, Vec2{r.min.x - 0.3f, 0.0f}, Vec2{1.0f, r.max.y + 0.3f}}) drive.tap(beside);
    run("wait 1");
    EXPECT_TRUE(bus().waitingForTap());
    EXPECT_FLOAT_EQ(speed(), 1);
    EXPECT_FLOAT_EQ(front(0).position().y, 0.9f) << "nobody set off";

    // The same tap as the first one, now with the bus parked: it ends the waiting, blocks further
    // input and speeds the game up.
    drive.tap(onTheBus());
    EXPECT_FALSE(bus().waitingForTap());
    EXPECT_TRUE(bus().drag().stop);
    EXPECT_FALSE(find("indicator")->activeSelf());
    EXPECT_FLOAT_EQ(speed(), BusScene::kWalkingSpeed);
}

TEST_F(BusStop, FriendsBoardEightSecondsApartAndTheBusLeavesOnlyAfterTheFourth) {
    run("wait 2.2");
    drive.tap(onTheBus());
    const double tapped = gameTime();
    for (int i = 0; i < 4; ++i) {
        // Taken while child i still stands, because the loop reaches it right after the previous
        // child set off. The small margin below keeps rounding from counting as a step.
        const float startY = front(i).position().y;
        double t = firstTime([&] { return front(i).position().y < startY - 1e-4f; });
        ASSERT_GE(t, 0) << "child " << i << " set off";
        EXPECT_NEAR(t - tapped, BusScene::kBoardingGap * static_cast<float>(i), 0.1) << "child " << i;
        EXPECT_EQ(front(i).animator->state, "CharacterFront_Walking");
        if (i < 3) {
            EXPECT_FLOAT_EQ(busObject().position().x, BusScene::kHomeStopX) << "the bus waits";
        }
    }
    // The fourth child sets off after three gaps and needs 7 s to its seat: with gaps of 8 s that
    // is 3 x 8 + 7 = 31 s after the tap.
    double seated = firstTime([&] { return bus().seatedCount == 4; });
    ASSERT_GE(seated, 0);
    EXPECT_NEAR(seated - tapped, 3 * BusScene::kBoardingGap + 7, 0.1) << "down, along, in: 2 + 3 + 2 s";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(side(i).parent(), bus().arrayOfPositionsInBus[static_cast<size_t>(i)].get());
        EXPECT_GT(side(i).localScale.x, 0) << "facing the way the bus goes";
        EXPECT_EQ(side(i).animator->state, "CHARACTER_Idle");
        EXPECT_FALSE(front(i).activeSelf());
    }
    EXPECT_FLOAT_EQ(speed(), 1) << "back to normal once all are seated";
    EXPECT_FALSE(BusToDesScene::isBusReachedToSchool);

    // The start in SetUp was the first load of this scene, so a count of 2 means it has opened
    // again by itself. The game runs at normal speed by now, which allows the tighter 0.05 s.
    const double reloaded = firstTime([&] { return loads(kScene) == 2; }, 300);
    ASSERT_GE(reloaded, 0) << "it opens again, at school";
    EXPECT_NEAR(reloaded - seated, 2.5, 0.05) << "after the drive away";
    // The reloaded scene starts in this tick; its script is asked for the phase only afterwards.
    app->tick();
    EXPECT_TRUE(BusToDesScene::isBusReachedToSchool);
    EXPECT_TRUE(bus().arrival());
}

TEST_F(BusStop, AtSchoolFriendsGetOffFiveSecondsApartAndTheNextButtonFollowsTheFourth) {
    reopen(true);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(side(i).parent(), bus().arrayOfPositionsInBus[static_cast<size_t>(i)].get());
    run("wait 3.6");
    EXPECT_FLOAT_EQ(busObject().position().x, BusScene::kSchoolStopX);
    EXPECT_FLOAT_EQ(find("Main Camera")->position().x, BusScene::kSchoolCameraX);
    drive.tap(onTheBus());
    const double tapped = gameTime();
    EXPECT_FLOAT_EQ(speed(), BusScene::kWalkingSpeed);
    for (int i = 0; i < 4; ++i) {
        const float startX = side(i).position().x;
        double t = firstTime([&] { return side(i).position().x > startX + 1e-4f; });
        ASSERT_GE(t, 0) << "child " << i << " set off";
        EXPECT_NEAR(t - tapped, BusScene::kArrivalGap * static_cast<float>(i), 0.1) << "child " << i;
        // Checked for the fourth child too: setting off is not enough, the button waits until that
        // child is inside.
        EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    }
    // The last one reaches the door, walks to the path, and into the school.
    double atDoor = firstTime([&] { return side(3).position().y < 0; });
    ASSERT_GE(atDoor, 0);
    EXPECT_EQ(side(3).find("Torso")->sprite->layer, SortingLayer::Character) << "on the pavement, in front of the bus";
    double inside = firstTime([&] { return bus().enteredCount == 4; });
    ASSERT_GE(inside, 0);
    // Three gaps of 5 s and the last child's 12 s of walking make 27 s.
    EXPECT_NEAR(inside - tapped, 3 * BusScene::kArrivalGap + 12, 0.1) << "door, path, school: 3 + 3 + 6 s";
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    EXPECT_FLOAT_EQ(speed(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(back(i).activeSelf()) << "gone in";
}

TEST_F(BusStop, LeavingWhileTheChildrenWalkBringsTheGameSpeedBack) {
    run("wait 2.2");
    drive.tap(onTheBus());
    run("wait 2");
    // Without this the check after the load would pass even if the speed had never been raised.
    ASSERT_FLOAT_EQ(speed(), BusScene::kWalkingSpeed);
    drive.load("bus_puzzle");
    EXPECT_FLOAT_EQ(speed(), 1);
}

TEST_F(BusStop, ANewDayBoardsAgain) {
    reopen(true);
    ASSERT_TRUE(bus().arrival());
    drive.load("2.SelectionScene");  // a child chosen for a new day
    // The selection scene clears the flag when it starts, which takes this tick; the bus scene
    // loaded next then opens at home.
    app->tick();
    EXPECT_FALSE(BusToDesScene::isBusReachedToSchool);
    drive.load(kScene);
    app->tick();
    EXPECT_FALSE(bus().arrival());
}

class BusStopOutfit : public BusStop, public ::testing::WithParamInterface<int> {};

TEST_P(BusStopOutfit, OnlyTheChosenChildWearsTheChosenOutfit) {
    const int chosen = GetParam();
    CharacterSelectionScene::selectedCharacterNumber = chosen;
    CharacterManager::selectedShirtNumber = 3;
    CharacterManager::selectedShoesNumber = 4;
    // The choice is static and survives both reloads, so one setting serves both phases.
    for (bool atSchool : {false, true}) {
        reopen(atSchool);
        run("wait 0.1");
        for (int i = 0; i < 4; ++i) {
            const bool wears = i == chosen;
            for (Object* v : {&front(i), &side(i), &back(i)})
                EXPECT_EQ(v->script<OutfitManager>()->enabled, wears) << v->path();
            // The outfit switch is checked on all three views, the picture only on the one in use
            // in this phase: side at school, front at home.
            Object& view = atSchool ? side(i) : front(i);
            const std::string shirt = view.find("Torso/shirtFront")->sprite->image;
            // Compared both ways: the chosen child must show shirt 3, and the other three must
            // not.
            EXPECT_EQ(shirt.find("shirt3") != std::string::npos, wears) << view.path() << " " << shirt;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(EachChild, BusStopOutfit, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace td
