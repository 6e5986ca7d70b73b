// The toilet on the game's own scene: tummy presses, the tissue sheets and the bin, the flush
// handle on its sprung hinge.
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "scenes/morning/toilet_scene.h"
#include "scenes/morning/washroom_scene.h"

namespace td {
namespace {

std::string at(Vec3 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
std::string at(Vec2 p) { return at(Vec3{p.x, p.y, 0}); }

class Toilet : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("3.2.1.ToiletScene", "");
        app->advance(0.1f);
        toilet = engine().scenes.current()->find("ToiletScene")->script<ToiletScene>();
        ASSERT_NE(toilet, nullptr);
        lever = toilet->leverHandle.get();
        ASSERT_TRUE(lever && lever->joint);
        leverRest = lever->eulerAngles().z;
        previous = log::setSink([this](log::Level, std::string_view m) { lines.emplace_back(m); });
    }
    void TearDown() override {
        log::setSink(previous);
        FlowTest::TearDown();
    }
    Vec2 centre(const ObjRef& o, bool collider) {
        Rect r;
        EXPECT_TRUE(collider ? o->colliderBounds(r) : o->spriteBounds(r));
        return r.center();
    }
    // The handle's hinge and its travel in world degrees, as its joint has them.
    Vec3 hinge() const { return Vec3(lever->worldMatrix().apply(lever->joint->anchor), 0); }
    float minAngle() const { return leverRest + lever->joint->lower; }
    float maxAngle() const { return leverRest + lever->joint->upper; }
    Vec2 tummy() { return centre(toilet->CharacterTummy, true); }
    Vec2 bottom() { return centre(toilet->CharacterEndPoint, true); }
    Vec2 roll() { return centre(toilet->TissuePaperRoll, false); }
    Vec2 bin() { return centre(toilet->dustbin, false); }
    void pressThreeTimes() { run("tap " + at(tummy()) + "\nwait 2.1\ntap " + at(tummy()) + "\nwait 2.1\ntap " + at(tummy()) + "\nwait 2.1"); }
    // A sheet from the roll, rubbed at the bottom (or not), let go at `drop`.
    void sheet(bool rub, Vec2 drop) {
        run("down " + at(roll()) + (rub ? "\nmove " + at(bottom()) + "\nwait 0.2" : "") + "\nmove " + at(drop) + "\nup");
    }
    int count(const std::string& clip) {
        int n = 0;
        for (auto& p : engine().audio.played()) n += p.clip == clip;
        return n;
    }
    bool logged(const std::string& line) {
        for (auto& l : lines)
            if (l == line) return true;
        return false;
    }

    ToiletScene* toilet = nullptr;
    Object* lever = nullptr;
    float leverRest = 0;
    std::vector<std::string> lines;
    log::Sink previous;
};

TEST_F(Toilet, ThreeTummyPressesEachLockTwoSecondsAndTheRollWaitsForThem) {
    EXPECT_TRUE(toilet->currentCharacter->activeSelf());
    EXPECT_TRUE(toilet->hintShowing());
    run("tap " + at(roll()) + "\nwait 0.1");
    EXPECT_TRUE(toilet->arrayOfTissues.empty()) << "the roll answered during the tummy step";

    run("tap " + at(tummy()) + "\nwait 0.5");
    EXPECT_EQ(toilet->tummyTouchCount, 1);
    EXPECT_EQ(toilet->currentCharacter->animator->state, "CharacterInToilet_inAction");
    EXPECT_FALSE(toilet->hintShowing());
    run("tap " + at(tummy()) + "\nwait 1.0");
    EXPECT_EQ(toilet->tummyTouchCount, 1) << "a press during the lock counted";
    run("wait 0.6");
    EXPECT_TRUE(toilet->hintShowing()) << "the hand is back on the tummy";
    EXPECT_FALSE(toilet->stop);

    run("tap " + at(tummy()) + "\nwait 2.1\ntap " + at(tummy()) + "\nwait 2.1");
    EXPECT_EQ(toilet->tummyTouchCount, 3);
    EXPECT_EQ(count("oooh"), 2) << "clips count from the start of each run";
    EXPECT_EQ(count("take_tissue"), 1);
    EXPECT_TRUE(toilet->hintShowing());
    EXPECT_NEAR(toilet->indicator->eulerAngles().z, 0, 1e-3) << "the hand sweeps from the roll";
    run("tap " + at(tummy()) + "\nwait 0.1");
    EXPECT_EQ(toilet->tummyTouchCount, 3);
}

TEST_F(Toilet, OnlyRubbedSheetsThrownInTheBinCountAndTheThirdPointsAtTheHandle) {
    pressThreeTimes();
    sheet(false, bin());
    run("wait 1.6");
    EXPECT_EQ(toilet->tissueUsedCount, 0) << "an unrubbed sheet counted";
    EXPECT_TRUE(toilet->arrayOfTissues.empty());

    for (int i = 1; i <= 3; ++i) {
        run("down " + at(roll()) + "\nmove " + at(bottom()) + "\nwait 0.2");
        EXPECT_TRUE(toilet->showIndicatorOnBin) << "sheet " << i;
        EXPECT_NEAR(toilet->indicator->position().x, 2.98f, 0.6f) << "the hand points at the bin, sheet " << i;
        Object* held = toilet->selectedItem.get();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->sprite->image, toilet->TissueFolded.path);
        EXPECT_EQ(held->sprite->layer, SortingLayer::Character);
        run("move " + at(bin()) + "\nup");
        EXPECT_FALSE(toilet->showIndicatorOnBin);
        run("wait 1.6");
        EXPECT_EQ(toilet->tissueUsedCount, i);
    }
    EXPECT_EQ(count("push_handle"), 1);
    EXPECT_NEAR(toilet->indicator->eulerAngles().z, -44.79f, 1e-2);
    EXPECT_NEAR(toilet->dustbin->child("Cap")->localPosition.y, 0.98f, 1e-3) << "the lid is shut again";
}

TEST_F(Toilet, ASheetDroppedOffTheBinFallsToTheFloorAndCanBeTakenAgainFirstComeFirst) {
    pressThreeTimes();
    sheet(true, {0, 1});
    sheet(false, {0.3f, 1.2f});
    run("wait 0.6");
    ASSERT_EQ(toilet->arrayOfTissues.size(), 2u);
    Object* first = toilet->arrayOfTissues[0].get();
    Object* second = toilet->arrayOfTissues[1].get();
    EXPECT_NEAR(first->position().y, ToiletScene::kFloorY, 1e-3);
    EXPECT_NEAR(second->position().y, ToiletScene::kFloorY, 1e-3);
    EXPECT_FALSE(toilet->hintShowing());

    // Both lie under the finger: the older one is taken.
    run("down " + at(second->position()));
    EXPECT_EQ(toilet->selectedItem.get(), first);
    run("move " + at(bin()) + "\nup\nwait 1.6");
    EXPECT_EQ(toilet->tissueUsedCount, 1) << "the folded sheet from the floor counts";
    ASSERT_EQ(toilet->arrayOfTissues.size(), 1u);
    EXPECT_EQ(toilet->arrayOfTissues[0].get(), second);
}

struct LeverCase {
    const char* name;
    float pull;  // how far down the finger drags the knob
    int sheetsUsed;
    bool counted, flushed;
};

class ToiletLever : public Toilet, public ::testing::WithParamInterface<LeverCase> {};

TEST_P(ToiletLever, TheHandleFlushesOnlyWhenPushedFarEnoughAfterTheThirdSheet) {
    const LeverCase& c = GetParam();
    toilet->tissueUsedCount = c.sheetsUsed;
    Vec3 rest = lever->position();
    Vec3 knob = rest;
    // Down and in along the handle's arc, so the knob goes where the finger says.
    Vec3 hinge = this->hinge();
    float r = Vec3::distance(rest, hinge);
    float a0 = std::atan2(hinge.y - rest.y, hinge.x - rest.x);
    float da = 2 * std::asin(std::min(1.0f, c.pull / (2 * r)));
    Vec3 target{hinge.x - r * std::cos(a0 + da), hinge.y - r * std::sin(a0 + da), 0};
    run("down " + at(knob) + "\nmove " + at(Vec3::lerp(knob, target, 0.5f)) + "\nmove " + at(target) + "\nwait 0.1");
    EXPECT_NEAR(Vec3::distance(lever->position(), rest), c.pull, 0.02f);
    run("up");
    EXPECT_EQ(logged("Handled Used"), c.counted);
    EXPECT_EQ(WashroomScene::isToiletDone, c.flushed);
    EXPECT_EQ(toilet->nextButton->activeSelf(), c.flushed);
    EXPECT_EQ(count("flush") > 0, c.flushed);
    EXPECT_FALSE(toilet->stop);
    run("wait 1.5");
    EXPECT_LT(Vec3::distance(lever->position(), rest), 0.01f) << "the spring brings the handle home";
}

INSTANTIATE_TEST_SUITE_P(Toilet, ToiletLever,
                         ::testing::Values(LeverCase{"NudgeAfterSheets", 0.15f, 3, false, false},
                                           LeverCase{"PushBeforeSheets", 0.35f, 2, true, false},
                                           LeverCase{"PushAfterSheets", 0.35f, 3, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Toilet, TheHandleStaysOnItsHingeAndInsideItsTravelWhereverTheFingerGoes) {
    Vec3 hinge = this->hinge();
    float r = Vec3::distance(lever->position(), hinge);
    run("down " + at(lever->position()) + "\nmove -8 -4\nwait 0.1");
    EXPECT_NEAR(Vec3::distance(lever->position(), hinge), r, 1e-3);
    EXPECT_LE(lever->eulerAngles().z, maxAngle() + 1e-3f);
    run("move 0 5\nwait 0.1");
    EXPECT_NEAR(Vec3::distance(lever->position(), hinge), r, 1e-3);
    EXPECT_GE(lever->eulerAngles().z, minAngle() - 1e-3f);
    run("up");
}

}  // namespace
}  // namespace td
