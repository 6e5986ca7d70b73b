// The slide on the game's own scene: one ride per tap, up the ladder, across, down the chute and
// back round; the next button after the second ride; the child back at the start every time.
#include <gtest/gtest.h>

#include "characters/character_selection_scene.h"
#include "scenes/playground/sliding_scene.h"
#include "support/game.h"

namespace td {
namespace {

class Sliding : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("9.3.SlidingScene", "");
        CharacterSelectionScene::selectedCharacterNumber = 0;
        run("load 9.3.SlidingScene\nwait 0.1");
        slide = script<SlidingScene>("SlidingScene");
        ASSERT_NE(slide, nullptr);
        front = slide->currentCharacterFront.get();
        side = slide->currentCharacterSide.get();
        back = slide->currentCharacterBack.get();
        ASSERT_TRUE(front && side && back);
    }
    Vec2 spot() { return colliderCentre(*slide->kidsStandingPoint); }
    static SortingLayer layerOf(const Object& view) {
        for (auto& c : view.children())
            if (c->sprite) return c->sprite->layer;
        return SortingLayer::Default;
    }
    // Only this view of the three is shown.
    void expectShown(const Object* view) {
        for (const Object* v : {front, side, back}) EXPECT_EQ(v->activeSelf(), v == view) << v->name;
    }
    void rideAndWait() {
        drive.tap(spot());
        drive.wait(10.3f);
    }

    SlidingScene* slide = nullptr;
    Object* front = nullptr;
    Object* side = nullptr;
    Object* back = nullptr;
};

TEST_F(Sliding, OneRideClimbsAwayCrossesSlidesTowardsTheViewerAndWalksBackFacingHome) {
    expectShown(front);
    EXPECT_EQ(front->position().xy(), SlidingScene::kStart.xy());
    EXPECT_TRUE(slide->hintShowing());
    drive.tap(spot());
    EXPECT_FALSE(slide->hintShowing());
    EXPECT_TRUE(slide->drag().stop);
    drive.wait(0.1f);
    expectShown(back);
    EXPECT_EQ(back->animator->state, "CharacterBack_Walking");
    drive.wait(2.95f);  // the top of the ladder, smaller
    EXPECT_NEAR(back->localScale.x, 0.4f, 0.01f);
    drive.wait(0.1f);
    expectShown(side);
    EXPECT_GT(side->localScale.x, 0) << "crosses facing the chute";
    EXPECT_NEAR(side->position().y, SlidingScene::kLadderTop.y, 1e-3);
    EXPECT_EQ(layerOf(*side), SortingLayer::Character);
    drive.wait(2.0f);
    expectShown(front);
    EXPECT_EQ(front->animator->state, "CharacterFront_Sliding");
    EXPECT_EQ(played("slide_whistle"), 1);
    EXPECT_EQ(played("yaay"), 1);
    drive.wait(2.1f);
    expectShown(side);
    EXPECT_LT(side->localScale.x, 0) << "walks back facing the start";
    EXPECT_NEAR(side->localScale.y, 0.8f, 1e-3);
    EXPECT_EQ(layerOf(*side), SortingLayer::UI);
    // Touches during the ride do nothing.
    drive.tap(spot());
    drive.tap(side->position());
    drive.wait(2.9f);
    expectShown(front);
    EXPECT_EQ(front->position().xy(), SlidingScene::kStart.xy());
    EXPECT_NEAR(front->localScale.x, 0.8f, 1e-3);
    EXPECT_EQ(layerOf(*side), SortingLayer::Character);
    EXPECT_EQ(slide->slideCount, 1);
    EXPECT_FALSE(slide->drag().stop);
    EXPECT_TRUE(slide->hintShowing());
    EXPECT_FALSE(slide->nextButton->activeSelf());
}

TEST_F(Sliding, TheNextButtonComesAtTheEndOfTheSecondRideOnlyAndTheHandReturnsAfterTheThird) {
    drive.tap(-2.0f, -6.5f);
    drive.tap(0.0f, 0.0f);
    drive.wait(0.2f);
    EXPECT_FALSE(slide->drag().stop) << "a tap off the standing spot started a ride";
    rideAndWait();
    EXPECT_EQ(slide->slideCount, 1);
    drive.tap(spot());
    drive.wait(10.0f);
    EXPECT_FALSE(slide->nextButton->activeSelf()) << "shown before the second ride was over";
    drive.wait(0.3f);
    EXPECT_EQ(slide->slideCount, 2);
    EXPECT_TRUE(slide->nextButton->activeSelf());
    EXPECT_FALSE(slide->hintShowing());
    rideAndWait();
    EXPECT_EQ(slide->slideCount, 3);
    EXPECT_TRUE(slide->hintShowing());
    EXPECT_TRUE(slide->nextButton->activeSelf());
    // However many rides, the child is back at the start in front view at the slide's scale.
    expectShown(front);
    EXPECT_EQ(front->position().xy(), SlidingScene::kStart.xy());
    EXPECT_NEAR(front->localScale.x, 0.8f, 1e-3);
    EXPECT_NEAR(front->localScale.y, 0.8f, 1e-3);
}

}  // namespace
}  // namespace td
