// The toilet on the game's own scene: tummy presses, the tissue sheets and the bin, the flush
// handle on its sprung hinge.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "scenes/morning/toilet_scene.h"
#include "scenes/morning/washroom_scene.h"
#include "support/cases.h"
#include "support/game.h"
#include "support/log_capture.h"

namespace td {
namespace {

// Works through the toilet scene in the order a player meets it: tummy presses, then sheets
// carried from the roll to the bin, then the handle. SetUp loads the scene and notes the handle's
// resting angle before anything pulls it, because the travel limits are worked out from that
// angle. The tissue tests reach their step through real presses, while the handle cases write the
// sheet count straight into the scene. Results are read from the scene's fields, the sounds played
// and, for a counted push, the captured log.
class Toilet : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("3.2.1.ToiletScene", "");
        app->advance(0.1f);
        toilet = script<ToiletScene>("ToiletScene");
        ASSERT_NE(toilet, nullptr);
        lever = toilet->leverHandle.get();
        ASSERT_TRUE(lever && lever->joint);
        leverRest = lever->eulerAngles().z;
    }
    // The handle's hinge and its travel in world degrees, as its joint has them.
    Vec3 hinge() const { return Vec3(lever->worldMatrix().apply(lever->joint->anchor), 0); }
    // The joint's limits are offsets from the resting angle, so adding that angle gives limits
    // that compare directly with the handle's world angle.
    float minAngle() const { return leverRest + lever->joint->lower; }
    float maxAngle() const { return leverRest + lever->joint->upper; }
    Vec2 tummy() { return colliderCentre(*toilet->CharacterTummy); }
    Vec2 bottom() { return colliderCentre(*toilet->CharacterEndPoint); }
    Vec2 roll() { return spriteCentre(*toilet->TissuePaperRoll); }
    Vec2 bin() { return spriteCentre(*toilet->dustbin); }
    // Taps the tummy and waits out its lock.
    void pressTummy() {
        drive.tap(tummy());
        // Just over the two-second lock, so a press that follows at once is counted.
        drive.wait(2.1f);
    }
    // The roll gives no sheet until the third press has been counted, so tests about sheets begin
    // with this.
    void pressThreeTimes() {
        for (int i = 0; i < 3; ++i) pressTummy();
    }
    // A sheet from the roll, rubbed at the bottom (or not), let go at `drop`.
    void sheet(bool rub, Vec2 drop) {
        drive.down(roll());
        if (rub) {
            // The finger rests here for a moment so that the scene runs some ticks with the sheet
            // at the bottom, which is what folds it.
            drive.move(bottom());
            drive.wait(0.2f);
        }
        // The sheet is still on its way when this returns, so callers wait before they read the
        // count or the sheet's place.
        drive.move(drop);
        drive.up();
    }

    testing::LogCapture logged;
    ToiletScene* toilet = nullptr;
    Object* lever = nullptr;
    float leverRest = 0;
};

TEST_F(Toilet, ThreeTummyPressesEachLockTwoSecondsAndTheRollWaitsForThem) {
    EXPECT_TRUE(toilet->currentCharacter->activeSelf());
    EXPECT_TRUE(toilet->hintShowing());
    drive.tap(roll());
    drive.wait(0.1f);
    EXPECT_TRUE(toilet->arrayOfTissues.empty()) << "the roll answered during the tummy step";

    drive.tap(tummy());
    drive.wait(0.5f);
    EXPECT_EQ(toilet->tummyTouchCount, 1);
    EXPECT_EQ(toilet->currentCharacter->animator->state, "CharacterInToilet_inAction");
    EXPECT_FALSE(toilet->hintShowing());
    // This press comes 0.5 s into the lock. The hand is back 2.1 s after the first press, which
    // also shows that the ignored press did not restart the lock: that would have held until 2.5
    // s.
    drive.tap(tummy());
    drive.wait(1.0f);
    EXPECT_EQ(toilet->tummyTouchCount, 1) << "a press during the lock counted";
    drive.wait(0.6f);
    EXPECT_TRUE(toilet->hintShowing()) << "the hand is back on the tummy";
    EXPECT_FALSE(toilet->drag().stop);

    drive.forgetPlayed();
    pressTummy();
    pressTummy();
    EXPECT_EQ(toilet->tummyTouchCount, 3);
    EXPECT_EQ(played("oooh"), 2) << "counted from the second press on";
    EXPECT_EQ(played("take_tissue"), 1);
    EXPECT_TRUE(toilet->hintShowing());
    // The angle tells the hand's poses apart: 0 at the roll, about -44.79 once it points at the
    // handle.
    EXPECT_NEAR(toilet->indicator->eulerAngles().z, 0, 1e-3) << "the hand sweeps from the roll";
    drive.tap(tummy());
    drive.wait(0.1f);
    EXPECT_EQ(toilet->tummyTouchCount, 3);
}

TEST_F(Toilet, OnlyRubbedSheetsThrownInTheBinCountAndTheThirdPointsAtTheHandle) {
    pressThreeTimes();
    sheet(false, bin());
    drive.wait(1.6f);
    EXPECT_EQ(toilet->tissueUsedCount, 0) << "an unrubbed sheet counted";
    // The unrubbed sheet is used up all the same: it leaves the list without adding to the count.
    EXPECT_TRUE(toilet->arrayOfTissues.empty());

    for (int i = 1; i <= 3; ++i) {
        // Done step by step instead of through sheet(), because the checks need the sheet still in
        // the finger.
        drive.down(roll());
        drive.move(bottom());
        drive.wait(0.2f);
        EXPECT_TRUE(toilet->showIndicatorOnBin) << "sheet " << i;
        EXPECT_NEAR(toilet->indicator->position().x, 2.98f, 0.6f) << "the hand points at the bin, sheet " << i;
        Object* held = toilet->drag().selectedItem.get();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->sprite->image, toilet->TissueFolded.path);
        EXPECT_EQ(held->sprite->layer, SortingLayer::Character);
        drive.move(bin());
        drive.up();
        EXPECT_FALSE(toilet->showIndicatorOnBin);
        // Cleared in every round, so the sound counted after the loop can only come from the third
        // sheet's throw.
        drive.forgetPlayed();
        drive.wait(1.6f);
        EXPECT_EQ(toilet->tissueUsedCount, i);
    }
    EXPECT_EQ(played("push_handle"), 1) << "once the third sheet is in";
    EXPECT_NEAR(toilet->indicator->eulerAngles().z, -44.79f, 1e-2);
    EXPECT_NEAR(toilet->dustbin->child("Cap")->localPosition.y, 0.98f, 1e-3) << "the lid is shut again";
}

TEST_F(Toilet, ASheetDroppedOffTheBinFallsToTheFloorAndCanBeTakenAgainFirstComeFirst) {
    pressThreeTimes();
    // Only the first sheet is folded. The count at the end therefore also shows which one was
    // picked up, as the second would have added nothing.
    sheet(true, {0, 1});
    sheet(false, {0.3f, 1.2f});
    drive.wait(0.6f);
    ASSERT_EQ(toilet->arrayOfTissues.size(), 2u);
    Object* first = toilet->arrayOfTissues[0].get();
    Object* second = toilet->arrayOfTissues[1].get();
    EXPECT_NEAR(first->position().y, ToiletScene::kFloorY, 1e-3);
    EXPECT_NEAR(second->position().y, ToiletScene::kFloorY, 1e-3);
    EXPECT_FALSE(toilet->hintShowing());

    // Both lie under the finger: the older one is taken.
    drive.down(second->position());
    EXPECT_EQ(toilet->drag().selectedItem.get(), first);
    drive.move(bin());
    drive.up();
    drive.wait(1.6f);
    // The fold outlasts the fall, so a sheet taken from the floor needs no second rub.
    EXPECT_EQ(toilet->tissueUsedCount, 1) << "the folded sheet from the floor counts";
    ASSERT_EQ(toilet->arrayOfTissues.size(), 1u);
    EXPECT_EQ(toilet->arrayOfTissues[0].get(), second);
}

struct LeverCase : testing::NamedCase {
    float pull;  // how far down the finger drags the knob
    int sheetsUsed;
    // A push is counted when it goes far enough, whatever the number of sheets; it flushes only if
    // the third sheet is in as well.
    bool counted, flushed;
};

class ToiletLever : public Toilet, public ::testing::WithParamInterface<LeverCase> {};

TEST_P(ToiletLever, TheHandleFlushesOnlyWhenPushedFarEnoughAfterTheThirdSheet) {
    const LeverCase& c = GetParam();
    // Written directly, so the case needs no presses or thrown sheets before the handle.
    toilet->tissueUsedCount = c.sheetsUsed;
    Vec3 rest = lever->position();
    Vec3 knob = rest;
    // Down and in along the handle's arc, so the knob goes where the finger says.
    Vec3 hinge = this->hinge();
    float r = Vec3::distance(rest, hinge);
    // The angle is taken from the knob to the hinge, so the knob lies at the hinge minus r times
    // its cosine and sine. The target below uses the same form with da added.
    float a0 = std::atan2(hinge.y - rest.y, hinge.x - rest.x);
    // The pull is the straight distance between two points on the arc, 2 * r * sin(da / 2), solved
    // here for da. With r = 1 and a pull of 0.35 that is 2 * asin(0.175), about 0.35 radians or 20
    // degrees. The min keeps asin in its range if a pull is longer than the arc's diameter.
    float da = 2 * std::asin(std::min(1.0f, c.pull / (2 * r)));
    Vec3 target{hinge.x - r * std::cos(a0 + da), hinge.y - r * std::sin(a0 + da), 0};
    drive.down(knob);
    drive.move(Vec3::lerp(knob, target, 0.5f));
    drive.move(target);
    drive.wait(0.1f);
    EXPECT_NEAR(Vec3::distance(lever->position(), rest), c.pull, 0.02f);
    EXPECT_TRUE(toilet->hintShowing()) << "taking the handle leaves the hand where it was";
    drive.forgetPlayed();
    drive.up();
    // The log line marks a counted push even where nothing flushes, as in the case with two
    // sheets.
    EXPECT_EQ(logged.has("Handled Used"), c.counted);
    EXPECT_EQ(WashroomScene::isToiletDone, c.flushed);
    EXPECT_EQ(toilet->nextButton->activeSelf(), c.flushed);
    EXPECT_EQ(played("flush") > 0, c.flushed);
    EXPECT_FALSE(toilet->drag().stop);
    drive.wait(1.5f);
    EXPECT_LT(Vec3::distance(lever->position(), rest), 0.01f) << "the spring brings the handle home";
}

// The cases put the needed push between 0.15 and 0.35, and the last two differ only in the third
// sheet.
INSTANTIATE_TEST_SUITE_P(Toilet, ToiletLever,
                         ::testing::Values(LeverCase{"NudgeAfterSheets", 0.15f, 3, false, false},
                                           LeverCase{"PushBeforeSheets", 0.35f, 2, true, false},
                                           LeverCase{"PushAfterSheets", 0.35f, 3, true, true}),
                         testing::CaseName{});

TEST_F(Toilet, TheHandleStaysOnItsHingeAndInsideItsTravelWhereverTheFingerGoes) {
    Vec3 hinge = this->hinge();
    float r = Vec3::distance(lever->position(), hinge);
    drive.down(lever->position());
    // Both drags aim far off the handle's arc. The first is held against the upper limit and the
    // second, to a point above, against the lower one; the distance to the hinge must not change
    // in either.
    drive.move(-8, -4);
    drive.wait(0.1f);
    EXPECT_NEAR(Vec3::distance(lever->position(), hinge), r, 1e-3);
    EXPECT_LE(lever->eulerAngles().z, maxAngle() + 1e-3f);
    drive.move(0, 5);
    drive.wait(0.1f);
    EXPECT_NEAR(Vec3::distance(lever->position(), hinge), r, 1e-3);
    EXPECT_GE(lever->eulerAngles().z, minAngle() - 1e-3f);
    drive.up();
}

}  // namespace
}  // namespace td
