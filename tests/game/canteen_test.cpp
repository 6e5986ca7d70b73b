// The canteen on the game's own scenes: the walk-in behind the lunch card, the choice at the
// counter carried back to the hall, and the meal.
#include <gtest/gtest.h>

#include "platform/scene/statics.h"
#include "scenes/school/canteen_scene.h"
#include "scenes/school/canteen_side_view_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// SetUp has already loaded the hall, yet hall() and counter() load their scene afresh, so that it
// starts with the statics set just before.
class Canteen : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("8.0.CanteenScene", "");
    }
    // Loads the hall afresh; `before` runs on the loaded scene before it starts.
    void hall(int child, std::function<void()> before = {}) {
        // The child is set before the load and the tick comes last, so the scene starts with the
        // choice in place. The number also picks the objects to look at: child 1 walks as
        // Characters/Side1.
        drive.setStatic("CharacterSelectionScene.selectedCharacterNumber", child);
        drive.load("8.0.CanteenScene");
        if (before) before();
        app->tick();
    }
    void counter(int child = 0) {
        drive.setStatic("CharacterSelectionScene.selectedCharacterNumber", child);
        drive.load("8.1.CanteenScene");
        app->tick();
        side = script<CanteenSideViewScene>("CanteenSideViewScene");
        ASSERT_NE(side, nullptr);
    }
    Vec2 book() { return spriteCentre(*find("menuBook")); }
    CanteenSideViewScene* side = nullptr;
};

// Two waits bracket the start of the walk: 4.9 s falls just before the 5 s mark and 4.9 + 0.3 =
// 5.2 s just after it. The first position is compared exactly, as the child must not have moved at
// all until then.
TEST_F(Canteen, TheWalkInStartsASecondAfterTheLastPieceOfTheCardHasFadedAndOpensTheCounter) {
    hall(1);
    Object* walker = find("Characters/Side1");
    const float startX = walker->position().x;
    EXPECT_TRUE(find("introPopUp")->activeSelf());
    drive.expectPlayed("canteen_intro");
    drive.tap(-4.45f, -2.5f);  // touches wait for the walk
    drive.wait(4.9f);
    EXPECT_EQ(walker->position().x, startX) << "not before 5 s";
    EXPECT_NEAR(find("introPopUp/Card")->sprite->color.a, 0, 1e-3);
    drive.wait(0.3f);
    EXPECT_GT(walker->position().x, startX);
    drive.expectPlayed("footsteps");
    const int ticks = ticksUntilScene("8.1.CanteenScene", 400);
    ASSERT_GT(ticks, 0);
    // The 5.2 s already waited count too: at 60 ticks a second, 168 more ticks make 2.8 s, so 8.0
    // s in all. The margin lets through about 162 to 174 ticks.
    EXPECT_NEAR(5.2f + static_cast<float>(ticks) / 60.0f, 8.0f, 0.1f);
}

TEST_F(Canteen, ACardOfFewerPiecesStillLetsTheChildWalkIn) {
    // The clock is hidden between the load and the first tick, so the scene finds one piece fewer
    // when it starts.
    hall(0, [this] { find("introPopUp/Clock")->setActive(false); });
    // Two pieces: the last fade ends at 3.5 s, the walk starts at 4.5 s.
    Object* walker = find("Characters/Side0");
    const float startX = walker->position().x;
    drive.wait(4.4f);
    EXPECT_EQ(walker->position().x, startX);
    drive.wait(0.3f);
    EXPECT_GT(walker->position().x, startX);
    EXPECT_GT(ticksUntilScene("8.1.CanteenScene", 300), 0);
}

TEST_F(Canteen, AtTheCounterOnlyTheBookOpensTheMenuAndOnlyOnce) {
    counter(3);
    EXPECT_TRUE(find("Characters/Side3")->activeSelf());
    EXPECT_TRUE(find("indicator")->activeSelf());
    drive.tap(-5.0f, 3.0f);
    EXPECT_FALSE(find("MenuCanvas/MenuItemObject")->activeSelf());
    drive.tap(book());
    EXPECT_TRUE(side->isMenuBookOpened);
    EXPECT_TRUE(find("MenuCanvas/MenuItemObject")->activeSelf());
    EXPECT_FALSE(find("indicator")->activeSelf());
    drive.expectPlayed("hitPSEffect");
    drive.expectPlayed("canteen_menu");
    drive.wait(0.5f);
    // The first tap has already played this sound. Forgetting it makes the count below cover the
    // second tap alone.
    drive.forgetPlayed();
    drive.tap(book());
    EXPECT_EQ(played("hitPSEffect"), 0) << "a second tap on the book does nothing";
}

// index is both the number of the Food button and the value kept in selectedEatableNumber. food
// names three things at once: the sound played, the object under Foods and the emoji picture on
// the table.
struct FoodCase : testing::NamedCase {
    int index;
    const char* food;
};
class CanteenFoods : public Canteen, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(CanteenFoods, TheChosenFoodIsServedAtTheCounterAndThenAtTheTable) {
    const FoodCase& c = GetParam();
    counter(2);
    drive.tap(book());
    drive.wait(1.5f);
    drive.press("MenuCanvas/MenuItemObject/Food" + std::to_string(c.index));
    drive.expectPlayed(c.food);
    // These two statics carry the choice to the hall: one tells which food, the other that one was
    // chosen at all, so that the hall shows the eating child instead of the card.
    drive.expectStatic("CanteenSideViewScene.selectedEatableNumber", c.index);
    drive.expectStatic("CanteenScene.isEatableSelected", true);
    EXPECT_TRUE(find(std::string("Foods/") + c.food)->activeSelf());
    EXPECT_TRUE(find("endPlate")->activeSelf());
    EXPECT_FALSE(find("menuBook")->activeSelf());
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    // The other foods no longer answer.
    const int other = (c.index + 1) % 3;
    // The neighbour wraps round at the end: for salad, (2 + 1) % 3 = 0, so Food0 is pressed and
    // the static must still say 2.
    drive.press("MenuCanvas/MenuItemObject/Food" + std::to_string(other));
    drive.expectStatic("CanteenSideViewScene.selectedEatableNumber", c.index);
    drive.press("Canvas/nextButton");
    drive.wait(1.0f);
    drive.expectScene("8.0.CanteenScene");
    app->tick();
    Object* place = find("Characters/Eating2/ItemPlace");
    EXPECT_EQ(place->sprite->image, std::string("emoji/") + c.food + ".svg");
    EXPECT_TRUE(find("Characters/Eating2")->activeSelf());
    EXPECT_FALSE(find("introPopUp")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Menu, CanteenFoods,
                         ::testing::Values(FoodCase{{"Spaghetti"}, 0, "spaghetti"}, FoodCase{{"Pizza"}, 1, "pizza"},
                                           FoodCase{{"Salad"}, 2, "salad"}),
                         testing::CaseName{});

TEST_F(Canteen, OneTapOnTheFoodZoomsInTheChildEatsWalksOutAndTheButtonLeadsToThePlayground) {
    drive.setStatic("CanteenScene.isEatableSelected", true);
    drive.setStatic("CanteenSideViewScene.selectedEatableNumber", 0);
    hall(1);
    EXPECT_TRUE(find("indicator")->activeSelf());
    EXPECT_TRUE(find("endPlate")->activeSelf());
    // The hand taps at the food from below, all through its loop, and never hides the face.
    Object* hand = find("indicator");
    Rect face{}, handBox{}, area{};
    ASSERT_TRUE(find("Characters/Eating1/Torso/Head")->spriteBounds(face));
    ASSERT_TRUE(find("eatItemArea")->colliderBounds(area));
    // Six samples from 0 to 0.5 s, as the wait runs after each pass. The whole picture of the hand
    // must clear the face, but just its position has to lie in the food's area.
    for (int step = 0; step < 6; ++step, drive.wait(0.1f)) {
        ASSERT_TRUE(hand->spriteBounds(handBox));
        EXPECT_FALSE(handBox.overlaps(face)) << "at " << step * 0.1f << " s";
        EXPECT_TRUE(area.contains(hand->position().xy())) << "at " << step * 0.1f << " s";
    }
    drive.tap(-4.45f, -2.5f);
    EXPECT_FALSE(find("indicator")->activeSelf());
    EXPECT_TRUE(cheered());
    drive.wait(1.1f);
    Object* cam = engine().scenes.current()->mainCamera();
    EXPECT_NEAR(cam->position().x, CanteenScene::kZoomTo.x, 1e-3);
    EXPECT_NEAR(cam->camera->size, CanteenScene::kZoomSize, 1e-3);
    EXPECT_EQ(find("Characters/Eating1")->animator->state, "CharacterEating_EATING");
    drive.forgetPlayed();
    drive.tap(-4.45f, -2.5f);  // once is all
    drive.wait(0.1f);
    EXPECT_EQ(played("buttonClick") + played("hitPSEffect"), 0);
    // Counted from the first tap, the eating sound must have come by 1.1 + 0.1 + 0.5 = 1.7 s, and
    // the yummy one by 3.2 s.
    drive.wait(0.5f);
    drive.expectPlayed("eating");
    drive.wait(1.5f);
    drive.expectPlayed("canteen_yummy");
    Object* next = find("Canvas/nextButton");
    drive.wait(5.0f);  // 8.2 s after the tap
    EXPECT_FALSE(next->activeSelf());
    Object* walker = find("Characters/Side1");
    EXPECT_LT(walker->localScale.x, 0) << "faces the way out";
    drive.wait(0.5f);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_NEAR(walker->position().x, CanteenScene::kLeaveToX, 1e-3);
    drive.press("Canvas/nextButton");
    // The choice is dropped at the press itself, before the scene changes, so the next visit to
    // the hall begins with the card.
    drive.expectStatic("CanteenScene.isEatableSelected", false);
    drive.wait(1.0f);
    drive.expectScene("LoadingScene");
    drive.expectStatic("LoadingScene.SceneNumber", 49);
}

TEST_F(Canteen, ANewDayForgetsTheChoice) {
    drive.setStatic("CanteenScene.isEatableSelected", true);
    drive.setStatic("CanteenSideViewScene.selectedEatableNumber", 2);
    // The food is set to 2 above because a reset gives 0; starting from 0 would prove nothing.
    Statics::resetDay();
    drive.expectStatic("CanteenScene.isEatableSelected", false);
    drive.expectStatic("CanteenSideViewScene.selectedEatableNumber", 0);
}

}  // namespace
}  // namespace td
