// The pick-up, drag and drop cycle, driven through the practice table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "interaction/drag_practice.h"
#include "app/state_dump.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "support/game.h"

namespace td {
namespace {

// Plays scripted touches on the practice table and checks the drag state, the sprites and the hint
// between them. SetUp starts the scene, gives it a tenth of a second and keeps plain pointers to
// the practice script, its apple and its sponge. The tests send commands through run, one to a
// line, with positions written out by at. A run that ends without "up" leaves the finger down, so
// the checks after it see the item still in the hand.
class DragKit : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("DragPractice", "drag");
        app->advance(0.1f);
        kit = script<DragPractice>("Practice");
        ASSERT_NE(kit, nullptr);
        apple = kit->apple.get();
        sponge = kit->sponge.get();
    }

    DragPractice* kit = nullptr;
    Object* apple = nullptr;
    Object* sponge = nullptr;
};

TEST_F(DragKit, PickUpHappensOnlyOnTheFrameTheFingerGoesDown) {
    Vec3 home = apple->position();
    // The finger lands away from the items and slides over the apple's own position afterwards, so
    // a pick-up that also listened to moves would catch it there.
    run("down 0 -4\nmove -2 -3\nmove " + at(home) + "\nmove 0 0");
    EXPECT_FALSE(kit->drag().selectedItem);
    EXPECT_EQ(apple->position(), home);
    run("up");
}

TEST_F(DragKit, SnapBackRestoresPlaceOrdersShadowAndIdleTweensEveryTime) {
    Object* shadow = apple->createChild("shadow");
    shadow->sprite = std::make_unique<Sprite>();
    // One below the apple's resting order of 5. A lift adds 100 to both, giving 105 and 104, so
    // the shadow stays behind its apple.
    shadow->sprite->order = 4;
    Vec3 home = apple->position();
    // Repeating the cycle exposes state that is not fully restored: an order left raised after the
    // first round would read 205 in the second.
    for (int round = 0; round < 3; ++round) {
        run("down " + at(home) + "\nmove -3 0");
        ASSERT_TRUE(kit->drag().selectedItem) << "round " << round;
        EXPECT_GT(played("buttonClick"), 0);
        EXPECT_EQ(apple->sprite->order, 105);
        EXPECT_EQ(shadow->sprite->order, 104);
        EXPECT_FALSE(shadow->activeSelf());
        EXPECT_TRUE(kit->hintShowing());
        EXPECT_FALSE(tween::isTweening(*apple, /*playingOnly=*/true)) << "the idle pulse freezes while held";
        run("up");
        EXPECT_EQ(apple->position(), home) << "home in the same frame";
        EXPECT_EQ(apple->sprite->order, 5);
        EXPECT_EQ(shadow->sprite->order, 4);
        EXPECT_TRUE(shadow->activeSelf());
        EXPECT_FALSE(kit->drag().stop);
        EXPECT_TRUE(tween::isTweening(*apple, true));
    }
}

TEST_F(DragKit, TheDropPassesWhileMovingAndALaterLiftChangesNothing) {
    Vec3 basket = kit->basket->position();
    // There is no "up" here, so the checks below prove that the basket took the apple with the
    // finger still down.
    run("down " + at(apple->position()) + "\nmove " + at(basket));
    EXPECT_FALSE(kit->drag().selectedItem) << "handed off on the move tick";
    EXPECT_TRUE(kit->drag().stop);
    EXPECT_FALSE(kit->hintShowing());
    EXPECT_TRUE(kit->appleInBasket);
    EXPECT_TRUE(cheered()) << "clips count from the start of each script run";
    // The lift comes after the hand-off and must find nothing to send home. The 1.2 seconds let
    // the success sequence finish and release the lock.
    run("up\nwait 1.2");
    EXPECT_NEAR(apple->position().x, basket.x, 1e-3) << "the lift did not snap it back";
    EXPECT_FALSE(kit->drag().stop);
    EXPECT_EQ(apple->sprite->order, 5);
    EXPECT_GT(played("hitPSEffect"), 0);
}

TEST_F(DragKit, ATouchDuringASuccessSequenceIsIgnoredToItsEnd) {
    run("down " + at(apple->position()) + "\nmove " + at(kit->basket->position()) + "\nup");
    Vec3 spongeHome = sponge->position();
    // The 1.3 seconds outlast the sequence, so both moves arrive with the lock already free. The
    // sponge must still stay, because this touch went down while the lock was held.
    run("down " + at(spongeHome) + "\nwait 1.3\nmove 2 2\nmove 3 2");
    EXPECT_FALSE(kit->drag().stop) << "the sequence ended while the finger was down";
    EXPECT_FALSE(kit->drag().selectedItem);
    EXPECT_EQ(sponge->position(), spongeHome);
    run("up");
    EXPECT_EQ(sponge->position(), spongeHome);
}

TEST_F(DragKit, PivotTestsRejectSpritesThatOnlyOverlap) {
    Rect target;
    ASSERT_TRUE(kit->basket->colliderBounds(target));
    // The apple's edge over the basket, its pivot just outside the collider.
    Vec3 p{target.min.x - 0.3f, target.center().y, 0};
    // The apple is pressed at its pivot, so the pivot follows the finger exactly and stops 0.3
    // left of the collider. With an edge at 2.0 it would stand at 1.7.
    run("down " + at(apple->position()) + "\nmove " + at(p));
    EXPECT_TRUE(kit->drag().selectedItem);
    EXPECT_FALSE(kit->appleInBasket);
    run("up");
}

TEST_F(DragKit, OfTwoOverlappingCandidatesTheEarlierIsTaken) {
    // With both pivots on one point, position cannot settle which item is taken.
    sponge->setPosition(apple->position());
    run("down " + at(apple->position()));
    EXPECT_EQ(kit->drag().selectedItem.get(), apple);
    run("up");
}

TEST_F(DragKit, RubbingGrowsByAStepPerTickAndTheLastTaskRevealsTheButton) {
    Vec3 star = kit->dirtyStar->position();
    run("down " + at(sponge->position()) + "\nmove " + at(star));
    run("wait 0.5");  // 30 ticks held still over the star: held ticks are move steps
    // The move tick and the 30 held ticks make 31 steps of 0.01, hence 0.31. The tolerance allows
    // for one tick more or less.
    EXPECT_NEAR(kit->dirtyStar->script<RubArea>()->progress, 0.31f, 0.015f);
    run("up");
    EXPECT_FALSE(kit->starClean);
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());

    // About 73 more ticks add 0.73, which reaches 1 only on top of the 0.31 kept from the first
    // rub. Starting from zero, the star would still be dirty.
    run("down " + at(sponge->position()) + "\nmove " + at(star) + "\nwait 1.2");
    EXPECT_TRUE(kit->starClean);
    EXPECT_FLOAT_EQ(kit->scrubBar->image->fillAmount, 1.0f);
    // The 0.6 seconds let the sponge's success sequence release the lock, otherwise the touch on
    // the apple would be ignored.
    run("up\nwait 0.6\ndown " + at(apple->position()) + "\nmove " + at(kit->basket->position()) + "\nup\nwait 1.5");
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
}

TEST_F(DragKit, AnItemWithoutOffsetHangsFromItsPivotAndOneKeepingTheHintLeavesTheHand) {
    Draggable* how = apple->script<Draggable>();
    how->keepOffset = false;
    how->keepHint = true;
    how->hint = {};
    ASSERT_TRUE(kit->hintShowing()) << "the practice points at the apple";
    // The press is 0.4 and 0.3 off the pivot. Without the offset the pivot jumps to the finger at
    // -2, 1; with it the apple would hang at -2.4, 0.7.
    run("down " + at(apple->position() + Vec3{0.4f, 0.3f, 0}) + "\nmove -2 1");
    EXPECT_NEAR(apple->position().x, -2.0f, 1e-3);
    EXPECT_NEAR(apple->position().y, 1.0f, 1e-3);
    EXPECT_TRUE(kit->hintShowing());
    run("up");
}

TEST_F(DragKit, ATouchOnTheUiNeverReachesTheWorldBehindIt) {
    Object* button = find("Canvas/nextButton");
    button->setActive(true);
    Rect r;
    ASSERT_TRUE(widgetScreenRect(engine(), *button, r));
    // The widget's rectangle is in screen coordinates, so its centre is converted to place the
    // apple exactly behind the button.
    Vec2 w = screenToWorld(engine(), r.center());
    apple->setPosition({w.x, w.y, 0});
    run("down " + at(apple->position()) + "\nmove 0 0");
    EXPECT_FALSE(kit->drag().selectedItem);
    EXPECT_EQ(apple->position().xy(), w);
    run("up\ndown " + at(sponge->position()));
    EXPECT_TRUE(kit->drag().selectedItem) << "the next touch is the world's again";
    run("up");
}

TEST_F(DragKit, TheLockGoesWithTheSequenceThatHoldsIt) {
    run("down " + at(apple->position()) + "\nmove " + at(kit->basket->position()) + "\nup\nwait 0.2");
    // Without the lock held at this point, finding it free after the apple is destroyed would
    // prove nothing.
    ASSERT_TRUE(kit->drag().stop) << "the apple's jump holds the lock";
    apple->destroy();
    run("wait 0.1");
    EXPECT_FALSE(kit->drag().stop) << "the jump went with its apple, and the lock with it";
    run("down " + at(sponge->position()));
    EXPECT_TRUE(kit->drag().selectedItem);
    run("up");
}

TEST_F(DragKit, TheDragStateShowsInTheDumpByItsNames) {
    run("down " + at(apple->position()) + "\nmove -3 0");
    auto dump = nlohmann::json::parse(dumpState(engine()));
    // Points into dump, which therefore has to stay alive and unchanged while the fields are read.
    const nlohmann::json* fields = nullptr;
    for (auto& s : dump["scripts"])
        if (s["class"] == "DragPractice") fields = &s["fields"];
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)["selectedItem"], "apple");
    // A plain hold sets stop too, not just a success sequence; a snap back clears it again.
    EXPECT_EQ((*fields)["stop"], true);
    EXPECT_EQ((*fields)["appleInBasket"], false);
    run("up");
}

}  // namespace
}  // namespace td
