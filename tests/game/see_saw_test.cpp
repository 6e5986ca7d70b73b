// The see-saw on the game's own scene: the chosen child seated, a friend chosen to sit opposite,
// four rocks between the two tilts from wherever the plank is, and a second ride that moves too.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "scenes/playground/see_saw_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// Plays the see-saw scene by taps and timed waits, then reads the outcome from the scene script's
// public fields. Every test calls enter() first, which loads the scene for one child and fills the
// pointers to the script and the plank. Each friend has two views under the same index, a front
// view that stands and takes the tap and a side view that sits on the plank. Seating shows as a
// change of parent: the chosen child's side view hangs under the plank's child 0 and the friend's
// under child 1.
class SeeSaw : public testing::FlowTest {
protected:
    void enter(int child) {
        start("9.4.SeeSawScene", "");
        CharacterSelectionScene::selectedCharacterNumber = child;
        // The scene is loaded again after the static choice is written, so that the load under
        // test begins with this child already chosen.
        run("load 9.4.SeeSawScene\nwait 0.1");
        game = script<SeeSawScene>("SeeSawScene");
        ASSERT_NE(game, nullptr);
        plank = game->seesawRenderer.get();
        ASSERT_TRUE(plank && plank->joint);
    }
    Object* seat(int i) { return plank->child(i); }
    // The index counts the three friends left after the choice, so it is not a child number.
    Vec2 friendAt(size_t i) { return colliderCentre(*game->arrayOfCharactersFront[i]); }
    Vec2 seesaw() { return spriteCentre(*plank); }
    std::string state(const ObjRef& who) { return who->animator->state; }

    // Both pointers stay null until enter() has run.
    SeeSawScene* game = nullptr;
    Object* plank = nullptr;
};

class SeeSawChildren : public SeeSaw, public ::testing::WithParamInterface<int> {};

TEST_P(SeeSawChildren, TheChosenChildSitsOnItsSeatInItsOutfitAndIsNeverOfferedAsAFriend) {
    const int child = GetParam();
    // Set before enter(), so the outfit is already chosen when the scene loads.
    CharacterManager::selectedShirtNumber = 3;
    enter(child);
    Object* side = game->currentCharacterSide.get();
    EXPECT_TRUE(side->activeSelf());
    EXPECT_EQ(side->parent(), seat(0));
    EXPECT_NEAR(side->position().x, SeeSawScene::kChosenSeat.x, 1e-3);
    EXPECT_NEAR(side->position().y, SeeSawScene::kChosenSeat.y, 1e-3);
    EXPECT_LT(side->localScale.x, 0) << "faces the middle";
    EXPECT_TRUE(side->script<CharacterSideManager>()->enabled);
    EXPECT_FALSE(game->currentCharacterFront->activeSelf());
    ASSERT_EQ(game->arrayOfCharactersFront.size(), 3u);
    ASSERT_EQ(game->arrayOfCharactersSide.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(game->arrayOfCharactersFront[i].get(), game->currentCharacterFront.get());
        EXPECT_TRUE(game->arrayOfCharactersFront[i]->activeSelf());
        EXPECT_FALSE(game->arrayOfCharactersSide[i]->script<CharacterSideManager>()->enabled) << "a friend comes as built";
    }
    EXPECT_TRUE(game->hintShowing());
    // Where the chosen child would stand, nothing answers.
    drive.tap(game->currentCharacterFront->position());
    drive.wait(0.1f);
    EXPECT_FALSE(game->opponentCharacterSide);
}

INSTANTIATE_TEST_SUITE_P(EachChild, SeeSawChildren, ::testing::Values(0, 1, 2, 3));

TEST_F(SeeSaw, TheSeeSawDoesNothingWithoutAFriendAndASecondFriendSendsTheFirstBackToStand) {
    enter(1);
    const float rest = game->tilt();
    drive.tap(seesaw());
    // A ride's first loop ends about one second after the tap, so a ride started by mistake would
    // show in the tilt read below.
    drive.wait(1.0f);
    EXPECT_FALSE(game->drag().stop);
    EXPECT_EQ(played("playmates"), 0);
    EXPECT_NEAR(game->tilt(), rest, 0.05f);

    Object* firstFront = game->arrayOfCharactersFront[0].get();
    Object* firstSide = game->arrayOfCharactersSide[0].get();
    drive.tap(friendAt(0));
    EXPECT_FALSE(firstFront->activeSelf());
    EXPECT_TRUE(firstSide->activeSelf());
    EXPECT_EQ(firstSide->parent(), seat(1));
    EXPECT_NEAR(firstSide->position().x, SeeSawScene::kPartnerSeat.x, 1e-3);
    EXPECT_NEAR(firstSide->position().y, SeeSawScene::kPartnerSeat.y, 1e-3);
    EXPECT_NEAR(game->indicator->position().x, -0.36f, 0.5f) << "the hand moves to the see-saw";

    drive.tap(friendAt(2));
    EXPECT_TRUE(firstFront->activeSelf()) << "the first friend stands again";
    EXPECT_FALSE(firstSide->activeSelf());
    // Hiding the first friend is not enough: its side view must also leave the seat, so that the
    // one child counted there is the second friend.
    EXPECT_NE(firstSide->parent(), seat(1));
    EXPECT_EQ(seat(1)->childCount(), 1);
    EXPECT_EQ(game->opponentCharacterSide.get(), game->arrayOfCharactersSide[2].get());
}

TEST_F(SeeSaw, ARideRocksFourTimesBetweenTheTiltsSwappingTheRidersAndTheSecondRideMovesToo) {
    enter(2);
    drive.tap(friendAt(1));
    const ObjRef me = game->currentCharacterSide, friendSide = game->opponentCharacterSide;
    for (int ride = 1; ride <= 2; ++ride) {
        // Cleared for each ride, so the counts of one expected below belong to this ride alone.
        drive.forgetPlayed();
        EXPECT_NEAR(game->tilt(), SeeSawScene::kRest, 0.2f) << "ride " << ride << " starts from rest";
        drive.tap(seesaw());
        EXPECT_TRUE(game->drag().stop);
        EXPECT_EQ(played("playmates"), 1);
        EXPECT_EQ(state(me), "CharacterOnSeeSaw_GoingUp");
        EXPECT_EQ(state(friendSide), "CharacterOnSeeSaw_GoingDown");
        // Each loop ends on the other tilt, and the riders swap.
        const char* mine[] = {"CharacterOnSeeSaw_GoingDown", "CharacterOnSeeSaw_GoingUp", "CharacterOnSeeSaw_GoingDown",
                              "CharacterOnSeeSaw_GoingUp"};
        for (int loop = 0; loop < 4; ++loop) {
            // The first loop waits 0.5 + 0.52 s and the later ones 0.48 + 0.52 s. The riding
            // checks therefore fall at 0.5, 1.5, 2.5 and 3.5 s and the tilt checks at 1.02, 2.02,
            // 3.02 and 4.02 s, each just after a loop has ended.
            drive.wait(loop == 0 ? 0.5f : 0.48f);
            EXPECT_TRUE(game->riding()) << "ride " << ride << " loop " << loop;
            drive.wait(0.52f);
            // Loops 0 and 2 end at +kTilt, loops 1 and 3 at -kTilt.
            const float end = loop % 2 == 0 ? SeeSawScene::kTilt : -SeeSawScene::kTilt;
            EXPECT_NEAR(game->tilt(), end, 0.3f) << "ride " << ride << " loop " << loop;
            EXPECT_EQ(game->stepCounter, loop + 1);
            // The ride is finishing when the fourth loop ends, so the riders' last state is
            // checked after the loop, where both must be idle.
            if (loop < 3) {
                EXPECT_EQ(state(me), mine[loop]) << "ride " << ride << " loop " << loop;
            }
            // Whatever the plank does, the riders keep upright and nothing passes the hinge's stops.
            EXPECT_LE(std::fabs(game->tilt()), SeeSawScene::kTilt + 0.6f);
            EXPECT_NEAR(me->eulerAngles().z, 0.0f, 2.0f);
        }
        drive.wait(0.1f);
        EXPECT_FALSE(game->riding());
        EXPECT_FALSE(game->drag().stop);
        EXPECT_EQ(state(me), "CharacterOnSeeSaw_IDLE");
        EXPECT_EQ(state(friendSide), "CharacterOnSeeSaw_IDLE");
        EXPECT_TRUE(game->nextButton->activeSelf());
        EXPECT_NEAR(game->tilt(), SeeSawScene::kRest, 0.3f) << "at rest after ride " << ride;
        // The creak sounds once for the whole ride, not once for each loop.
        EXPECT_EQ(played("seesaw_creak"), 1);
    }
}

TEST_F(SeeSaw, ATapOnAFriendStandingOverTheSeeSawSeatsThemAndStartsTheRide) {
    enter(0);
    Object* friendFront = game->arrayOfCharactersFront[1].get();
    friendFront->setPosition({3.0f, -5.0f, 0});
    drive.wait(0.05f);
    // One tap has to do two things in order: seat the friend, then start the ride. Handled the
    // other way round, the see-saw would still have no partner and, as the test without a friend
    // shows, would not move.
    drive.tap(Vec2{3.0f, -5.0f});
    EXPECT_EQ(game->opponentCharacterFront.get(), friendFront);
    EXPECT_TRUE(game->riding());
}

}  // namespace
}  // namespace td
