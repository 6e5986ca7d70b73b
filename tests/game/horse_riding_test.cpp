// The spring horse on the game's own scene: five bounces fill the bar, a bounce takes a second,
// the horse rocks on its spring and comes back to rest.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/character_selection_scene.h"
#include "platform/physics/physics.h"
#include "scenes/playground/horse_riding_scene.h"
#include "support/game.h"

namespace td {
namespace {

class HorseRiding : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("9.1.HorseRidingScene", "");
        CharacterSelectionScene::selectedCharacterNumber = 3;
        run("load 9.1.HorseRidingScene\nwait 0.1");
        ride = script<HorseRidingScene>("HorseRidingScene");
        ASSERT_NE(ride, nullptr);
        horse = ride->rockingHorse.get();
        ASSERT_TRUE(horse && horse->joint);
    }
    Vec2 rider() { return colliderCentre(*ride->myCharacterPlace); }
    float fill() { return ride->loadingBarFill->image->fillAmount; }
    float tilt() { return physics::jointAngle(*horse); }

    HorseRidingScene* ride = nullptr;
    Object* horse = nullptr;
};

TEST_F(HorseRiding, OnlyTheChosenChildRidesAndTheHandPointsAtItUntilTheFirstBounce) {
    for (size_t i = 0; i < ride->arrayOfCharactersOnHorse.size(); ++i)
        EXPECT_EQ(ride->arrayOfCharactersOnHorse[i]->activeSelf(), i == 3) << "rider " << i;
    EXPECT_TRUE(ride->hintShowing());
    drive.tap(rider());
    EXPECT_FALSE(ride->hintShowing());
}

TEST_F(HorseRiding, FiveBouncesASecondApartFillTheBarExactlyAndTheButtonComesASecondAfterTheLast) {
    for (int i = 1; i <= 5; ++i) {
        drive.forgetPlayed();
        drive.tap(rider());
        EXPECT_EQ(played("bounce"), 1) << "bounce " << i;
        EXPECT_EQ(played("ooiiooii"), 1) << "bounce " << i;
        EXPECT_EQ(played("buttonClick"), 0);
        EXPECT_EQ(ride->currentCharacterOnHorse->animator->state, "CharacterOnHorse_Riding1");
        // Taps within the second, on the rider and beside it, are ignored.
        drive.wait(0.5f);
        drive.tap(rider());
        drive.tap(-7.5f, -3.5f);
        drive.wait(0.3f);
        EXPECT_EQ(played("bounce"), 1) << "a tap within the second bounced, bounce " << i;
        EXPECT_FALSE(ride->nextButton->activeSelf()) << "bounce " << i;
        drive.wait(0.25f);
        if (i < 5) {
            EXPECT_FLOAT_EQ(fill(), 0.2f * static_cast<float>(i));
        }
    }
    EXPECT_EQ(fill(), 1.0f) << "five steps of 0.2 end exactly full";
    EXPECT_TRUE(ride->nextButton->activeSelf());
    EXPECT_FALSE(ride->drag().stop);

    // A tap beside the rider does nothing at all; more bounces keep the bar full and the button.
    drive.forgetPlayed();
    drive.tap(-7.5f, -3.5f);
    EXPECT_EQ(played("bounce"), 0);
    drive.tap(rider());
    EXPECT_EQ(played("bounce"), 1);
    drive.wait(1.1f);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_TRUE(ride->nextButton->activeSelf());
}

TEST_F(HorseRiding, ABounceRocksTheHorseOnItsSpringWithinItsTravelAndItComesBackToRest) {
    const float limit = horse->joint->upper;
    float most = 0, first = 0;
    drive.tap(rider());
    for (int t = 0; t < 90; ++t) {
        drive.wait(1.0f / 60);
        most = std::max(most, std::fabs(tilt()));
        if (first == 0 && std::fabs(tilt()) > 1) first = tilt();
        ASSERT_LE(std::fabs(tilt()), limit + 0.5f);
    }
    EXPECT_GT(most, 6.0f) << "the horse hardly moved";
    EXPECT_LT(first, 0.0f) << "the push tips the horse forwards first";
    drive.wait(5);
    EXPECT_NEAR(tilt(), 0.0f, 1.0f) << "still rocking";
    // Bounce after bounce, it never leaves its travel.
    for (int i = 0; i < 8; ++i) {
        drive.tap(rider());
        for (int t = 0; t < 66; ++t) {
            drive.wait(1.0f / 60);
            ASSERT_LE(std::fabs(tilt()), limit + 0.5f);
        }
    }
}

}  // namespace
}  // namespace td
