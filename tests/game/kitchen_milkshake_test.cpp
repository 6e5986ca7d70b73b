// The milkshake's blender and glass on the real scenes: the containers in their order, no touch
// during a pour, the milk's sound ending as the bottle tips back, the lid, and the switch that is
// the stage's last action; then the straw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/particles.h"
#include "platform/scene/scene.h"
#include "scenes/kitchen/milk_shake_making_scene_2.h"
#include "scenes/kitchen/milk_shake_making_scene_3.h"
#include "support/game.h"

namespace td {
namespace {

// Opens the blender stage afresh for each test and keeps the stage script and the jar's mouth at
// hand. The order is ice, milk, apple, lid, switch, and each step sets a flag that the next one
// asks for. Tests of a late step set the earlier flags themselves instead of pouring.
class Milkshake : public testing::FlowTest {
protected:
    void SetUp() override {
        start("4.4.2.MilkShakeMakingScene_2", "");
        st = script<MilkShakeMakingScene_2>("MilkShakeMakingScene_2");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests may
        // use `st` unchecked.
        ASSERT_NE(st, nullptr);
        run("wait 1.2");
        // Measured after the 1.2 s wait, once the jar is in place, and then reused by all the
        // pours.
        mouth = colliderCentre(*st->grinder_collider);
    }
    bool loopOn() {
        Object* loop = find("SoundManager/LoopSource");
        return loop && loop->audio && engine().audio.isPlaying(*loop->audio);
    }
    // 7.2 s cover tipping, pouring and leaving. Use it when the next step needs this one finished;
    // tests that look inside a pour write their own drag.
    void tipIn(Object* container) { run("drag " + at(container) + " " + at(mouth) + " 0.3\nwait 7.2"); }

    MilkShakeMakingScene_2* st = nullptr;
    Vec2 mouth;
};

TEST_F(Milkshake, EachContainerWaitsForTheOneBeforeAndTheLidAndSwitchForTheApple) {
    // Both later containers are put within reach, so that the order alone can refuse them. They
    // are sent out again below before the real pours.
    st->milkBottle->setPosition({2.7f, -1.0f, 0});
    st->applePlate->setPosition({-4.2f, -2.6f, 0});
    Object* lid = st->grinderCap.get();
    Object* knob = st->burnerButton.get();
    ASSERT_NE(knob, nullptr) << "the blender's switch is the stage's burnerButton until used";
    run("drag " + at(st->milkBottle.get()) + " " + at(mouth) + " 0.3\ndrag " + at(st->applePlate.get()) + " " + at(mouth) +
        " 0.3\ntap " + at(lid) + "\ntap " + at(knob));
    EXPECT_EQ(played("buttonClick"), 0);
    EXPECT_FALSE(knob->sprite->flipX);
    st->milkBottle->setPosition({10, -1.0f, 0});
    st->applePlate->setPosition({-10, -1.45f, 0});
    tipIn(st->IceBowl.get());
    EXPECT_TRUE(st->isIceDone);
    EXPECT_NEAR(find("grinder/iceParts/Ice1")->localScale.x, 1.0f, 1e-3);
    tipIn(st->milkBottle.get());
    EXPECT_TRUE(st->isMilkDone);
    EXPECT_EQ(find("grinder/milkLayer")->sprite->color.a, 1.0f);
    // Tried between milk and apple, when two of the three flags are set, to show that the lid
    // needs the last one too.
    run("tap " + at(lid) + "\ntap " + at(knob));
    EXPECT_FALSE(st->isGrinderCap) << "the lid waits for the apple";
    tipIn(st->applePlate.get());
    EXPECT_TRUE(st->isAppleDone);
    EXPECT_TRUE(st->hintShowing()) << "the hand shows the lid";
    run("tap " + at(knob));
    EXPECT_EQ(played("buttonClick"), 0) << "the switch waits for the lid";
}

TEST_F(Milkshake, AMissedJarSendsTheBowlHomeAndAPourTakesNoTouchUntilItHasLeft) {
    Object* bowl = st->IceBowl.get();
    const Vec3 home = bowl->position();
    // A miss leaves touches free at once, unlike the accepted drop below, which stops them until
    // the bowl has left.
    run("drag " + at(bowl) + " -4 2 0.3");
    EXPECT_EQ(bowl->position(), home);
    EXPECT_TRUE(find("IceBowl/Shadow")->activeSelf());
    EXPECT_FALSE(st->hintShowing());
    EXPECT_FALSE(st->drag().stop);

    run("drag " + at(bowl) + " " + at(mouth) + " 0.3");
    EXPECT_TRUE(cheered());
    EXPECT_FALSE(find("IceBowl/Shadow")->activeSelf()) << "a poured bowl keeps its shadow hidden";
    // The four holds add up to 5.5 s of the pour, and the last wait brings it to 6.6 s. The bowl's
    // position is read anew each time round, so the finger goes down where the bowl is by then.
    for (float t : {1.0f, 2.0f, 2.0f, 0.5f}) {
        run("down " + at(bowl) + "\nwait " + std::to_string(t) + "\nup");
        EXPECT_TRUE(st->drag().stop) << "still pouring";
        EXPECT_EQ(played("buttonClick"), 0);
    }
    run("wait 1.1");
    EXPECT_LT(bowl->position().x, -9.0f);
    EXPECT_FALSE(st->drag().stop) << "free once the bowl has left";
}

TEST_F(Milkshake, TheMilksSoundEndsAsTheBottleTipsBack) {
    st->isIceDone = true;
    st->milkBottle->setPosition({2.7f, -1.0f, 0});
    run("drag " + at(st->milkBottle.get()) + " " + at(mouth) + " 0.3");
    // Steps about one tick at a time to catch the start of the sound, and gives up after 90 ticks,
    // about 1.5 s. The two waits below count from that moment: still sounding at 1.95 s, silent at
    // 2.05 s.
    int ticks = 0;
    while (!loopOn() && ticks++ < 90) run("wait 0.0167");
    ASSERT_TRUE(loopOn()) << "the milk sounds once the bottle has landed";
    EXPECT_NEAR(st->milkBottle->eulerAngles().z, 99.0f, 1e-3);
    run("wait 1.95");
    EXPECT_TRUE(loopOn());
    run("wait 0.1");
    EXPECT_FALSE(loopOn()) << "silent from the first tick of the tip back";
    EXPECT_FALSE(find("milkBottle/ParticlePS")->particles->playing) << "and the stream stops with it";
}

TEST_F(Milkshake, TheSwitchRunsTheBlenderForThreeSecondsAndThenTheStageIsDone) {
    st->isIceDone = st->isMilkDone = st->isAppleDone = true;
    Object* lid = st->grinderCap.get();
    Object* jar = st->grinder.get();
    Object* knob = st->burnerButton.get();
    run("tap " + at(lid) + "\nwait 1.1");
    ASSERT_TRUE(st->isGrinderCap);
    EXPECT_NEAR(lid->localPosition.x, MilkShakeMakingScene_2::kLidOnJar.x, 1e-3);
    EXPECT_NEAR(lid->localPosition.y, MilkShakeMakingScene_2::kLidOnJar.y, 1e-3);
    // Right after the script that tapped the lid, so the count covers that tap.
    EXPECT_EQ(played("buttonClick"), 0) << "the lid makes no click";

    run("tap " + at(knob) + "\nwait 0.5");
    EXPECT_FALSE(st->burnerButton);
    EXPECT_TRUE(knob->sprite->flipX);
    EXPECT_TRUE(loopOn());
    EXPECT_GT(played("blend"), 0);
    EXPECT_EQ(find("grinder/milkLayer")->sprite->image, st->mixtureLayerSprite[0].path);
    EXPECT_TRUE(st->drag().stop);
    // Takes the widest tilt of 12 samples over 0.6 s, since a single look could catch the jar
    // upright. The absolute value counts a swing to either side.
    float swing = 0;
    for (int i = 0; i < 12; ++i) {
        run("wait 0.05");
        swing = std::max(swing, std::fabs(jar->eulerAngles().z));
    }
    EXPECT_GT(swing, 2.0f) << "the jar shakes";
    EXPECT_LE(swing, 10.5f);
    // By now 1.5 s have passed since the switch: 0.5, the 0.6 of sampling and 0.4. The 1.6 s below
    // bring it to 3.1 s, just past the three-second run, so the button is seen hidden before the
    // end and shown after it.
    run("wait 0.4\ntap " + at(knob));
    EXPECT_EQ(played("buttonClick"), 0) << "a second tap does nothing";
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    run("wait 1.6");
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    EXPECT_FALSE(loopOn());
    EXPECT_EQ(find("grinder/milkLayer")->sprite->image, st->mixtureLayerSprite[1].path);
    EXPECT_NEAR(jar->eulerAngles().z, 0.0f, 1e-3) << "it stands upright again";
    EXPECT_NEAR(find("grinder/iceParts")->localScale.x, 0.0f, 1e-3);
}

TEST_F(Milkshake, TheStrawGoesIntoTheGlassAndStandsThere) {
    // Replaces the stage that SetUp opened. From here on the test works through s3, as `st` and
    // `mouth` belong to the blender stage.
    start("4.4.3.MilkShakeMakingScene_3", "");
    auto* s3 = script<MilkShakeMakingScene_3>("MilkShakeMakingScene_3");
    ASSERT_NE(s3, nullptr);
    run("wait 1.2");
    Object* straw = s3->strawObject.get();
    const Vec3 home = straw->position();
    run("drag " + at(straw) + " -4 2 0.3");
    EXPECT_EQ(straw->position(), home);
    run("drag " + at(straw) + " " + at(colliderCentre(*s3->finalGlass)) + " 0.3\nwait 1.1");
    // The dragged straw is swapped for a second object that is part of the glass, so one must be
    // off and the other on.
    EXPECT_FALSE(straw->activeSelf());
    EXPECT_TRUE(find("finalGlass/straw in glass")->activeSelf());
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
}

}  // namespace
}  // namespace td
