// The noodles' stages on the real scenes, where they differ from the donut's dough: the milk taken
// by the bowl's picture, the knife and its cutting time, the bottle in view before the burner, the
// cooked noodles that answer a tap, and the pepper that comes last, without a hint or a rattle.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "scenes/kitchen/noodles_making_scene_1.h"
#include "scenes/kitchen/noodles_making_scene_2.h"
#include "scenes/kitchen/noodles_making_scene_3.h"
#include "scenes/kitchen/noodles_making_scene_4.h"
#include "scenes/kitchen/noodles_making_scene_5.h"
#include "support/game.h"

namespace td {
namespace {

// Each test starts one noodle scene in the running game, sends it text commands for touches and
// waits, then reads the scene script's flags and objects to see what happened. The commands take
// their coordinates from the objects' live positions, so a drag begins wherever the object stands
// when the string is built. Steps within a test build on each other: a later ingredient answers
// only after the earlier one has finished, so the waits and their order matter. The ASSERT checks
// stop a test where the remaining steps would have nothing to work on.
class Noodles : public testing::FlowTest {
protected:
    // The script is looked up before the settle time runs, and the wait happens even when the
    // lookup gives null, so callers check the result before using it.
    template <class T> T* open(const std::string& scene, const std::string& object, float settle = 1.2f) {
        start(scene, "");
        T* s = script<T>(object);
        run("wait " + std::to_string(settle));
        return s;
    }
    // A missing source, or one without audio, counts as silent. Each test that expects silence
    // therefore also expects the loop to be playing at another moment.
    bool loopOn() {
        Object* loop = find("SoundManager/LoopSource");
        return loop && loop->audio && engine().audio.isPlaying(*loop->audio);
    }
};

// The flour and the egg go into the bowl's opening; the milk goes in anywhere over its picture.
TEST_F(Noodles, TheMilkIsTakenByTheBowlsPictureTheFlourOnlyByItsOpening) {
    auto* st = open<NoodlesMakingScene_1>("4.6.1.NoodleMakingScene_1", "NoodlesMakingScene_1");
    ASSERT_NE(st, nullptr);
    // A copy, not a reference, so it still holds the starting place after the bowl has been
    // dragged. Both drags below start from it, and the second one finds the bowl there only
    // because the refused drop sent it back.
    const Vec3 home = st->flourBowl->position();
    run("drag " + at(home) + " -1.45 -2.3 0.3");  // over the bowl's front, below its opening
    EXPECT_FALSE(st->isFlourPoured);
    EXPECT_EQ(st->flourBowl->position(), home);
    run("drag " + at(home) + " 0 -1.1 0.3\nwait 7.2");
    ASSERT_TRUE(st->isFlourPoured);

    st->milkBottle->setPosition({2.7f, -1.0f, 0});
    // Both starting points are read while the string is built, before the first drag runs.
    run("drag " + at(st->milkBottle.get()) + " 0 -1.1 0.3\ndrag " + at(st->eggBeater.get()) + " 0 -1.1 0.3");
    EXPECT_EQ(played("buttonClick"), 0) << "the milk and the whisk wait for the egg";
    run("drag " + at(st->arrayOfEggs[0].get()) + " 0 -1.1 0.3\nwait 3");
    ASSERT_TRUE(st->isEggDone);
    // The bound stops half a unit short of the tray's goal, so the check does not depend on the
    // very last tick of the slide.
    EXPECT_LT(st->eggTray->position().x, -10.5f) << "the tray leaves to x -11";
    // The same height as the flour's refused drop and the mirror of its x (1.45 for -1.45), so the
    // two drops differ in what the bowl accepts and not in how low they land.
    run("drag " + at(st->milkBottle.get()) + " 1.45 -2.3 0.3");
    EXPECT_TRUE(cheered()) << "taken at the bowl's edge";
    // The cheer comes at the drop, but the done flag is checked only after the pouring has had its
    // 7.2 s.
    run("wait 7.2");
    EXPECT_TRUE(st->isMilkDone);
    EXPECT_TRUE(st->loadingBarBg->activeSelf());
}

TEST_F(Noodles, ThePinCountsOverTheBoardsPicture) {
    auto* st = open<NoodlesMakingScene_2>("4.6.2.NoodleMakingScene_2", "NoodlesMakingScene_2");
    ASSERT_NE(st, nullptr);
    run("drag " + at(st->mixtureBowl.get()) + " " + at(colliderCentre(*st->cuttingBoard)) + " 0.3\nwait 7.2");
    ASSERT_TRUE(st->isMixtureBowlDone);
    EXPECT_LT(st->mixtureBowl->position().x, -10.5f) << "the bowl leaves to x -11";
    Object* pin = st->rollingPin.get();
    // The finger stays down during the half second, which gives the rubbing time to count; lifting
    // straight after the move would leave almost none.
    run("down " + at(pin) + "\nmove 1.96 -2.9\nwait 0.5\nup");  // on its lowest line, still over the board's picture
    EXPECT_GT(st->cuttingBoard->script<RubArea>()->progress, 0.1f);
}

TEST_F(Noodles, TheKnifeCutsForFivePointSevenSecondsWithNoTouchTaken) {
    auto* st = open<NoodlesMakingScene_3>("4.6.3.NoodleMakingScene_3", "NoodlesMakingScene_3");
    ASSERT_NE(st, nullptr);
    Object* knife = st->knifeObject.get();
    Object* board = st->cuttingBoard.get();
    EXPECT_NEAR(knife->position().x, 2.1f, 1e-3);
    run("drag " + at(knife) + " " + at(colliderCentre(*board)) + " 0.3");
    EXPECT_TRUE(cheered());
    // Steps about one frame at a time, because the timing below is measured from the landing. The
    // cap of 90 steps, about 1.5 s, makes a knife that never lands fail the next check instead of
    // looping forever.
    int ticks = 0;
    while (knife->activeSelf() && ticks++ < 90) run("wait 0.0167");
    ASSERT_FALSE(knife->activeSelf()) << "landed, the board's own knife cuts";
    EXPECT_TRUE(board->animator->enabled);
    EXPECT_TRUE(loopOn());
    EXPECT_GT(played("chopping"), 0);
    // The 0.3 s drag and the 5.3 s wait add up to about 5.6 s since the landing, just short of the
    // end of the cutting. The 0.1 s further down crosses it, so longer touches here would break
    // the checks in between.
    run("tap " + at(board) + "\ndrag " + at(board) + " 3 1 0.3\nwait 5.3");
    EXPECT_EQ(played("buttonClick"), 0) << "touches during the cutting do nothing";
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    EXPECT_TRUE(loopOn());
    run("wait 0.1");
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf()) << "5.7 s after the knife landed";
    EXPECT_FALSE(loopOn());
}

TEST_F(Noodles, TheBottleWaitsForTheBurnerAndTheCookedNoodlesAnswerATapOnly) {
    auto* st = open<NoodlesMakingScene_4>("4.6.4.NoodleMakingScene_4", "NoodlesMakingScene_4");
    ASSERT_NE(st, nullptr);
    Object* bottle = st->oilBottle.get();
    Object* pot = st->PotObject.get();
    EXPECT_NEAR(bottle->position().x, -0.49f, 1e-3) << "in view from the start";
    run("drag " + at(bottle) + " " + at(pot) + " 0.3");
    EXPECT_EQ(played("buttonClick"), 0);
    EXPECT_NEAR(bottle->position().x, -0.49f, 1e-3);
    run("tap " + at(find("burnerKnob")) + "\nwait 0.1");
    EXPECT_FALSE(st->drag().stop) << "lighting takes no time";
    // The oil needs up to 7.2 s in all, so after 2 s the pour is still under way and the silence
    // is that of pouring, not of having finished.
    run("drag " + at(bottle) + " " + at(pot) + " 0.3\nwait 2");
    EXPECT_FALSE(loopOn()) << "the oil pours without a loop";
    run("wait 5.2");
    ASSERT_TRUE(st->isOilDone);

    Object* raw = st->chipsObject.get();
    Object* cooked = st->cookedChipsObject.get();
    // The first 1.1 s lands in the middle of the cooking and the second passes its end, so the
    // loop is heard on and then off.
    run("drag " + at(raw) + " " + at(pot) + " 0.3\nwait 1.1");
    EXPECT_TRUE(loopOn());
    run("wait 1.1");
    EXPECT_TRUE(st->isChipsCooked);
    EXPECT_FALSE(loopOn());
    EXPECT_EQ(cooked->sprite->color.a, 1.0f);
    // Read before the tap, since serving raises the order by 100 and the check below compares with
    // the old value.
    const int order = cooked->sprite->order;
    // A finger that goes down on them and moves off only taps them: they do not follow it.
    run("drag " + at(cooked) + " 4 1 0.3\nwait 0.9");
    EXPECT_EQ(played("buttonClick"), 1);
    EXPECT_EQ(cooked->sprite->order, order + 100) << "over the pot's rim on the way";
    // The expected place comes from the stage's own constant, so moving the serving spot needs no
    // change here.
    EXPECT_NEAR(cooked->position().x, PotFryingStage::kServed.x, 1e-3);
    EXPECT_NEAR(cooked->position().y, PotFryingStage::kServed.y, 1e-3);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
}

TEST_F(Noodles, ThePepperComesLastWithoutAHintAndShakesWithoutARattle) {
    auto* st = open<NoodlesMakingScene_5>("4.6.5.NoodleMakingScene_5", "NoodlesMakingScene_5");
    ASSERT_NE(st, nullptr);
    Object* pepper = st->pepperBottle.get();
    Object* plate = st->mainPlate.get();
    Object* sauce = st->ChilliSause.get();
    const Vec3 home = sauce->position();
    run("drag " + at(sauce) + " -4 2 0.3");
    EXPECT_EQ(sauce->position(), home);
    EXPECT_TRUE(find("HotSauceBottle/Shadow")->activeSelf()) << "home with its shadow";
    run("drag " + at(sauce) + " " + at(plate) + " 0.3\nwait 6.5");
    // The scene's reference itself has become empty, so the raw pointer taken at the top is not
    // used from here on.
    EXPECT_FALSE(st->ChilliSause);
    EXPECT_LT(pepper->position().x, -9.0f) << "the pepper waits for the herbs too";
    run("drag " + at(st->mintBowl.get()) + " " + at(plate) + " 0.3\nwait 7.5");
    EXPECT_FALSE(st->mintBowl);
    EXPECT_NEAR(pepper->position().x, -2.7f, 1e-3);

    // The finger is still down when the hint is checked; the lift is a separate command
    // afterwards.
    run("down " + at(pepper) + "\nmove -2 0\nwait 0.1");
    EXPECT_FALSE(st->hintShowing()) << "the shaker shows no hint";
    run("up");
    // Counted from the drop, the shaker is still spraying at 1.1 s, has stopped by 3.2 s and is
    // done by 6.4 s. The three waits sample those phases in turn.
    run("drag " + at(pepper) + " " + at(plate) + " 0.3\nwait 1.1");
    EXPECT_EQ(pepper->eulerAngles().z, 0.0f) << "not tilted";
    EXPECT_EQ(pepper->sprite->image, "art/kitchen/pepper_shaking.svg");
    Object* spray = find("pepperBottle/Pepper_PS");
    EXPECT_TRUE(spray->particles->playing);
    EXPECT_TRUE(loopOn());
    run("wait 2.1");
    EXPECT_FALSE(spray->particles->playing) << "the spray is stopped, not left to run on";
    EXPECT_FALSE(loopOn());
    EXPECT_EQ(pepper->sprite->image, "art/kitchen/pepper_shaker.svg");
    run("wait 3.2");
    EXPECT_TRUE(st->isPepperDone);
    EXPECT_EQ(find("mainPlate/PepperInPlate")->sprite->color.a, 1.0f);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
}

}  // namespace
}  // namespace td
