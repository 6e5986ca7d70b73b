// The cooking kit on the real stages: the burner first, snap-backs that throb again and go home
// in the holder's space, nothing grabbed mid-slide, the stage's own sizzle, beating that counts
// only with the whisk's tip in the eggs, steps in either order, and the faults mended on the way.
#include <gtest/gtest.h>

#include "interaction/cooking/cooking_stage.h"
#include "platform/anim/particles.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/kitchen/fries_making_scene_1.h"
#include "scenes/kitchen/fries_making_scene_2.h"
#include "scenes/kitchen/omelet_making_scene_1.h"
#include "scenes/kitchen/omelet_making_scene_2.h"
#include "scenes/kitchen/sandwich_making_scene_1.h"
#include "scenes/kitchen/sandwich_making_scene_2.h"
#include "scenes/kitchen/sandwich_making_scene_4.h"
#include "support/cases.h"
#include "support/game.h"
#include "support/log_capture.h"

namespace td {
namespace {

// Starts a kitchen scene, drives it with text scripts of touches and waits, then reads the outcome
// from the stage script, the scene's objects, the play counts and the looping sound source. Touch
// points are worked out when a script string is built, before any of its lines run, so an object
// has to be at rest by an earlier run() if its position is to be hit. The steps inside a test
// build on one another, so their order and their waits are part of what is checked.
class Cooking : public testing::FlowTest {
protected:
    // Waits a mere 0.05 s, so the test begins while trays may still be sliding in. Tests that need
    // things at rest add about 1.1 s themselves, and the sliding tray test relies on the early
    // start. The pointer comes back as found, so a null one is for the caller to catch.
    template <class T> T* open(const std::string& scene, const std::string& object) {
        start(scene, "");
        T* s = script<T>(object);
        run("wait 0.05");
        return s;
    }
    // Tells that some loop is sounding on the shared source, not which one. A missing object or
    // one without audio counts as silence.
    bool loopOn() {
        Object* loop = find("SoundManager/LoopSource");
        return loop && loop->audio && engine().audio.isPlaying(*loop->audio);
    }
};

TEST_F(Cooking, NothingAnswersBeforeTheBurnerIsLitThenItLightsOnce) {
    auto* st = open<SandwichMakingScene_1>("4.1.1.SandwichMakingScene_1", "SandwichMakingScene_1");
    ASSERT_NE(st, nullptr);
    Object* slice = st->arrayOfBreads[0].get();
    Object* knob = find("burnerKnob");
    EXPECT_TRUE(st->hintShowing());
    // The drop point has x 0, so a slice that had been accepted would stand at x 0. That is what
    // the inequality below rules out.
    run("wait 1.2\ndrag " + at(slice->position()) + " 0 -0.7 0.3");
    EXPECT_EQ(played("buttonClick"), 0);
    EXPECT_FALSE(st->currentBreadToProcess);
    EXPECT_NE(slice->position().x, 0.0f) << "the slice stayed on its board";

    run("tap " + at(knob->position()));
    EXPECT_TRUE(knob->sprite->flipX);
    // The stage gives up its reference to the knob once it is lit, and so the test keeps its own
    // pointer from find() for the second tap.
    EXPECT_FALSE(st->burnerButton);
    EXPECT_FALSE(st->hintShowing());
    EXPECT_TRUE(find("BurnerSound")->activeSelf());
    EXPECT_TRUE(particles::isPlaying(*find("Flames")));
    EXPECT_TRUE(tween::isTweening(*slice, true)) << "the slices throb once the stove is on";
    // If a second tap toggled the knob, flipX would be back to false here.
    run("tap " + at(knob->position()));
    EXPECT_TRUE(knob->sprite->flipX) << "a lit knob takes no more taps";
}

TEST_F(Cooking, AnOffTargetDropGoesHomeAndThrobsAgainAndASliceOnThePanLocksTheOthers) {
    auto* st = open<SandwichMakingScene_1>("4.1.1.SandwichMakingScene_1", "SandwichMakingScene_1");
    Object* first = st->arrayOfBreads[0].get();
    Object* second = st->arrayOfBreads[1].get();
    run("wait 1.2\ntap " + at(find("burnerKnob")->position()));
    // Place and drawing order are read before the first drag, so whatever changes while the slice
    // is held has to be undone when it goes home.
    const Vec3 home = first->position();
    const int order = first->sprite->order;
    run("drag " + at(home) + " 3 2 0.3");
    EXPECT_EQ(first->position(), home);
    EXPECT_EQ(first->sprite->order, order);
    EXPECT_TRUE(tween::isTweening(*first, true));

    // The same slice is dropped on the pan after its failed try, which also proves that a
    // snap-back leaves it free to be taken again. The 3.1 s cover the whole toasting.
    run("drag " + at(home) + " " + at(st->myPanObject->position()) + " 0.3\nwait 3.1");
    EXPECT_EQ(st->currentBreadToProcess.get(), first);
    EXPECT_EQ(first->child(0)->sprite->color.a, 1.0f) << "toasted";
    EXPECT_GT(played("sizzle"), 0);
    EXPECT_FALSE(loopOn()) << "the toasting's sizzle ended with it";
    run("drag " + at(second->position()) + " " + at(st->myPanObject->position()) + " 0.3");
    EXPECT_NE(second->position().x, st->myPanObject->position().x) << "the second slice waited";
    const Vec3 onPan = first->position();
    // Once a slice is on the pan, the pan is its home. The board position saved earlier would be
    // the wrong place to return to.
    run("drag " + at(onPan) + " -4 2 0.3");
    EXPECT_EQ(first->position(), onPan) << "back to the pan, not the board";
}

// Broken slice names are told at load and their slice still lands on the plate.
TEST_F(Cooking, APlacePointNameThatAShortNameCannotGiveIsCaughtAtLoad) {
    // These objects belong to no scene: platePoint is called on the class and needs just a plate
    // and a slice. The number in the slice's name picks the point, so "Bread (1)" gives "Point
    // (1)". "Bread" has no room for a number, and "Bread (7)" asks for a point the plate lacks;
    // both give null and a log line.
    Object plate("Plate");
    plate.createChild("Point (1)");
    Object good("Bread (1)"), shortName("Bread"), noPlace("Bread (7)");
    testing::LogCapture logged;
    EXPECT_EQ(SandwichMakingScene_1::platePoint(plate, good), plate.child("Point (1)"));
    EXPECT_EQ(SandwichMakingScene_1::platePoint(plate, shortName), nullptr);
    EXPECT_TRUE(logged.mentions("too short a slice name"));
    EXPECT_EQ(SandwichMakingScene_1::platePoint(plate, noPlace), nullptr);
    EXPECT_TRUE(logged.mentions("Point (7)"));
}

TEST_F(Cooking, TheSizzleIsTheStagesOwnUntilTheEggIsPlatedAndTouchesAfterDoNothing) {
    auto* st = open<SandwichMakingScene_2>("4.1.2.SandwichMakingScene_2", "SandwichMakingScene_2");
    ASSERT_NE(st, nullptr);
    Object* pan = st->myPanObject.get();
    run("tap " + at(find("burnerKnob")->position()) + "\nwait 1.1");
    // The loop is checked on both sides of its start: still silent 3.4 s after the drop, sounding
    // by 4.2 s. The oil step itself is checked as done 3 s later.
    run("drag " + at(st->oilBottle->position()) + " " + at(pan->position()) + " 0.3\nwait 3.4");
    EXPECT_FALSE(loopOn());
    run("wait 0.8\nexpect played sizzle");
    EXPECT_TRUE(loopOn()) << "it starts as the bottle stands up again";
    EXPECT_TRUE(st->ambientOn());
    run("wait 3");
    EXPECT_TRUE(st->isOilDone);

    Object* egg = st->arrayOfEggs[0].get();
    run("drag " + at(egg->position()) + " -3.5 2 0.3");
    // played() is not a running total: it reads 1 here and 0 at the end of this test, although
    // nothing could take that click back. Read it right after the script it is meant to judge.
    EXPECT_EQ(played("buttonClick"), 1) << "taken";
    EXPECT_EQ(played("egg_crack"), 0);
    EXPECT_TRUE(loopOn()) << "a failed drop does not silence the pan for good";
    EXPECT_EQ(played("sizzle"), 1);
    // The egg's position is read again because the failed drop has sent it home. Cracking and
    // frying then have 2 s to set isEggDone and currentEggLayer, which the next drag needs.
    run("drag " + at(egg->position()) + " " + at(pan->position()) + " 0.3\nwait 2");
    ASSERT_TRUE(st->isEggDone);
    EXPECT_TRUE(st->arrayOfEggs[1]->activeSelf()) << "the other eggs stay in the tray";
    Object* fried = st->currentEggLayer.get();
    ASSERT_NE(fried, nullptr);
    run("drag " + at(fried->position()) + " " + at(st->endPlate->position()) + " 0.3\nwait 1.2");
    EXPECT_TRUE(find("Plate/Egg")->activeSelf());
    EXPECT_FALSE(loopOn()) << "the stage stops what it started";
    EXPECT_FALSE(st->ambientOn());
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());

    // Tries both leftovers, the pan and an egg that is still active in the tray, to show that
    // plating closes the stage for touches and not just for the fried egg.
    run("tap " + at(pan->position()) + "\ndrag " + at(st->arrayOfEggs[1]->position()) + " " + at(pan->position()) + " 0.3");
    EXPECT_EQ(played("buttonClick"), 0) << "only the next button answers";
    EXPECT_FALSE(st->drag().selectedItem);
}

TEST_F(Cooking, ItemsOnASlidingTrayWaitForItToArriveAndGoHomeOnTheirHolder) {
    auto* st = open<SandwichMakingScene_4>("4.1.4.SandwichMakingScene_4", "SandwichMakingScene_4");
    ASSERT_NE(st, nullptr);
    Object* item = st->arrayOfItems[0].get();
    Object* holder = item->parent();
    // With the 0.05 s of open() this is 0.55 s into the slide. The further 0.6 s below brings the
    // tray to rest before the local position is recorded.
    run("wait 0.5");
    run("tap " + at(item->position()));
    EXPECT_EQ(played("buttonClick"), 0) << "not taken mid-slide";
    run("wait 0.6");
    const Vec3 local = item->localPosition;
    // The finger stays down at the end of this script, so the holder can be shifted from C++
    // before the lift in a separate run().
    run("down " + at(item->position()) + "\nmove 0 2");
    ASSERT_EQ(st->drag().selectedItem.get(), item);
    holder->localPosition.x -= 0.5f;  // the holder moves on while the item is held
    run("up");
    // With the holder 0.5 further left, a home kept in world space would come back with a local x
    // 0.5 too large.
    EXPECT_EQ(item->localPosition, local) << "home is its place on the holder";
    // Adding the plain local x holds for a holder that is neither scaled nor turned.
    EXPECT_NEAR(item->position().x, holder->position().x + local.x, 1e-4);
}

TEST_F(Cooking, BeatingCountsOnlyTicksWithTheTipInTheEggsAndEndsOnAFullBar) {
    auto* st = open<OmeletMakingScene_1>("4.2.1.OmeletMakingScene_1", "OmeletMakingScene_1");
    ASSERT_NE(st, nullptr);
    run("wait 1.1");
    Object* bowl = st->mainBowl.get();
    // Both eggs are needed before isEggDone is checked. The 2 s after each drop let one egg finish
    // before the next is picked up.
    for (int i = 0; i < 2; ++i) run("drag " + at(st->arrayOfEggs[static_cast<size_t>(i)]->position()) + " " + at(bowl->position()) + " 0.3\nwait 2");
    ASSERT_TRUE(st->isEggDone);
    EXPECT_TRUE(find("mainBowl/FriedEgg (2)")->activeSelf());
    run("wait 1.1");
    Object* beater = st->eggBeater.get();
    RubArea* area = st->mixtureRenderer->script<RubArea>();
    ASSERT_NE(area, nullptr);

    run("down " + at(beater->position()) + "\nmove 0.3 -0.8\nwait 0.5");  // 30 held ticks with the tip in
    // Half a second is 30 ticks at 60 a second, and the move adds one more: 31 * 0.005 = 0.155.
    // The tolerance of 0.006 forgives one tick either way, not two.
    EXPECT_NEAR(area->progress, 31 * 0.005f, 0.006f);
    EXPECT_EQ(beater->sprite->image, st->arrayOfEggBeaterFrames[1].path);
    EXPECT_TRUE(loopOn());
    EXPECT_EQ(played("whisk"), 1);
    EXPECT_TRUE(st->mixtureRenderer->sprite->enabled);
    const float before = area->progress;
    run("move 3 3\nwait 0.3");  // kept over the bowl, but the tip past the eggs' edge
    // The finger went to (3, 3), yet the whisk stops at a limit near the bowl. It is still held
    // there, so what ends the counting is the tip leaving the eggs, not a release.
    EXPECT_NEAR(beater->position().x, 0.87f, 1e-4);
    EXPECT_NEAR(beater->position().y, -0.67f, 1e-4);
    EXPECT_EQ(area->progress, before);
    EXPECT_EQ(beater->sprite->image, st->arrayOfEggBeaterFrames[0].path);
    EXPECT_FALSE(loopOn());
    run("up");
    EXPECT_EQ(area->progress, before) << "a lift keeps the fill";

    // The bar fills here only because the earlier fill was kept. 3.2 s give 192 ticks and the move
    // one more, 193 * 0.005 = 0.965, which falls short alone; with the 0.155 from before it passes
    // 1, and the exact check shows that progress stops at 1.
    run("down " + at(beater->position()) + "\nmove 0.3 -0.8\nwait 3.2");
    EXPECT_EQ(area->progress, 1.0f);
    EXPECT_TRUE(st->isMixtureDone);
    EXPECT_EQ(st->mixtureRenderer->sprite->image, st->arrayOfMixtureFrames[2].path);
    EXPECT_FALSE(st->loadingBarBg->activeSelf());
    // Checked before the "up", while the finger is still down, so it is the stage that drops the
    // whisk and not the lift.
    EXPECT_FALSE(st->drag().selectedItem) << "let go on the tick the bar filled";
    run("up");
}

// One stage with two steps that share a target. The base holds the case's name, which is why each
// entry below starts with a name in its own braces.
struct OrderCase : testing::NamedCase {
    const char* scene;
    // Dragged last by the test, which starts with `second`.
    const char* first;
    const char* second;
    const char* target;
    float pour;  // seconds a step takes
};

// Adds the parameter to the ordinary fixture, so the helpers above serve both the plain tests and
// the parameterised one.
class EitherOrder : public Cooking, public ::testing::WithParamInterface<OrderCase> {};

// Two steps that may come in either order: the next button waits for the second, whichever it is.
TEST_P(EitherOrder, TheNextButtonWaitsForTheSecondStep) {
    const OrderCase& c = GetParam();
    start(c.scene, "");
    run("wait 1.2");
    Object* target = find(c.target);
    // The later ingredient goes first. The wait has to outlast its pour, or the hidden button
    // below would prove just that the step was still running.
    run("drag " + at(find(c.second)->position()) + " " + at(target->position()) + " 0.3\nwait " + std::to_string(c.pour));
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    run("drag " + at(find(c.first)->position()) + " " + at(target->position()) + " 0.3\nwait " + std::to_string(c.pour));
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
}

// CaseName turns the name in each entry into the test's suffix, and GoogleTest wants these unique
// and free of spaces and punctuation. The donut stage gets 6.5 s per step, the others 6.2 s.
INSTANTIATE_TEST_SUITE_P(
    Stages, EitherOrder,
    ::testing::Values(OrderCase{{"OmeletOnionAndTomato"}, "4.2.2.OmeletMakingScene_2", "OnionBowl", "TomatoBowl", "mainBowl", 6.2f},
                      OrderCase{{"OmeletMintAndSauce"}, "4.2.4.OmeletMakingScene_4", "MintBowl", "HotSauceBottle", "mainPlate", 6.2f},
                      OrderCase{{"FriesPepperAndEgg"}, "4.5.4.FriesMakingScene_4", "pepperBottle", "FriedEgg", "Plate", 6.2f},
                      OrderCase{{"DonutChocolateAndCandies"}, "4.3.5.DonutMakingScene_5", "ChocolateBottle", "MixtureBowl", "plate", 6.5f}),
    testing::CaseName{});

TEST_F(Cooking, BothBowlsOfTheOmeletEmptyAsTheyPour) {
    auto* st = open<OmeletMakingScene_2>("4.2.2.OmeletMakingScene_2", "OmeletMakingScene_2");
    ASSERT_NE(st, nullptr);
    Object* tomatoes = find("TomatoBowl/ItemPlace");
    run("wait 1.2");
    run("drag " + at(find("TomatoBowl")->position()) + " " + at(st->mainBowl->position()) + " 0.3\nwait 3.2");
    EXPECT_NEAR(tomatoes->localScale.x, 0.0f, 1e-3);
    EXPECT_EQ(find("mainBowl/TomatoLayer/Tomato1")->sprite->color.a, 1.0f);
    // The onion's alpha of 0 shows that a pour fills its own layer and leaves the other
    // ingredient's alone.
    EXPECT_EQ(find("mainBowl/OnionLayer/Onion1")->sprite->color.a, 0.0f);
}

TEST_F(Cooking, ThePeelerAnswersOnlyOnceCalledAndThePlatedPotatosBoardMakesWayForTheNext) {
    auto* st = open<FriesMakingScene_1>("4.5.1.FriesMakingScene_1", "FriesMakingScene_1");
    ASSERT_NE(st, nullptr);
    Object* peeler = st->peelerObject.get();
    Object* first = st->arrayOfPotatoObject[0].get();
    // Both boards are fetched now because plating makes the plate the potato's parent; afterwards
    // first->parent() would no longer lead to the board.
    Object* firstBoard = first->parent();
    Object* secondBoard = st->arrayOfPotatoObject[1]->parent();
    run("wait 1.1");
    peeler->setPosition({-2.6f, -2.07f, 0});  // even in reach, it waits for the potato's tap
    run("drag " + at(peeler->position()) + " " + at(first->position()) + " 0.3");
    EXPECT_EQ(first->child("Peeled")->sprite->color.a, 0.0f);
    // Put back below the tray, so that the potato's tap has to bring it up.
    peeler->setPosition({-2.6f, -6.0f, 0});
    run("tap " + at(first->position()) + "\nwait 0.5");
    EXPECT_TRUE(st->isPotatoTouched);
    run("drag " + at(peeler->position()) + " " + at(first->position()) + " 0.2");
    EXPECT_EQ(first->child("Peeled")->sprite->color.a, 0.0f) << "taken before it arrived";
    // The string is built while the peeler is still rising, so its y would be out of date by the
    // time the finger goes down. Only x is taken from it, and y is written out as -2.8.
    run("wait 0.6\ndown " + at(Vec3{peeler->position().x, -2.8f, 0}) + "\nmove " + at(first->position()) + "\nwait 0.5\nup");
    const float partly = first->child("Peeled")->sprite->color.a;
    // This fits 31 ticks of 0.01 each: 30 for the half second and one for the move.
    EXPECT_NEAR(partly, 0.31f, 0.02f);
    EXPECT_FALSE(peeler->child("ParticlePS")->particles->playing) << "the shavings stop with the lift";
    // The second go carries on from the first. 1.3 s add about 79 ticks, or 0.79, which would not
    // be enough without the 0.31 already there.
    run("down " + at(Vec3{peeler->position().x, -2.8f, 0}) + "\nmove " + at(first->position()) + "\nwait 1.3\nup\nwait 1.6");
    ASSERT_TRUE(st->isPeelingDone);
    run("drag " + at(first->position()) + " " + at(st->endPlate->position()) + " 0.3\nwait 1.1");
    EXPECT_EQ(first->parent(), st->endPlate.get());
    run("wait 1.1");
    EXPECT_LT(firstBoard->position().x, -9.0f) << "the used board has gone";
    EXPECT_NEAR(secondBoard->position().x, -2.67f, 1e-3);
    // The flag is cleared for the next potato, which needs a tap of its own before the peeler
    // comes.
    EXPECT_FALSE(st->isPotatoTouched);
}

TEST_F(Cooking, EveryPotatoReachesTheCutterEachHigherAndTheCutterWaitsForTheLastToLand) {
    auto* st = open<FriesMakingScene_2>("4.5.2.FriesMakingScene_2", "FriesMakingScene_2");
    ASSERT_NE(st, nullptr);
    ASSERT_EQ(st->arrayOfPotatoObject.size(), 3u);
    // Keeps the drop order: the index in this list is also the number of steps a potato should
    // stand above the first one.
    std::vector<Object*> potatoes;
    for (auto& p : st->arrayOfPotatoObject) potatoes.push_back(p.get());
    run("wait 1.1");
    for (Object* p : potatoes) EXPECT_NEAR(p->parent()->position().x, p->parent()->script<Holder>()->inAt, 1e-3) << p->name;

    Object* cutter = st->FrierMachine.get();
    const Vec2 into = colliderCentre(*cutter);
    // Three drops within a second: each lands a step higher than the one before.
    for (Object* p : potatoes) run("drag " + at(p->position()) + " " + at(into) + " 0.1");
    // Tapped right after the third drop, while that potato is still on its way. The tap must be
    // ignored and not remembered, as the slices are checked as hidden here and the hint as showing
    // a second later.
    run("tap " + at(into) + "\nwait 0.3");
    EXPECT_FALSE(st->hintShowing()) << "the cutter answered before the last potato landed";
    EXPECT_FALSE(find("FrierMachine/PotatoSlices")->activeSelf());
    run("wait 1");
    // Heights are measured inside the parent, from 0 for the first potato to 2 * kStep for the
    // third. Drops that overlap in time must not end up on the same step.
    for (size_t i = 0; i < potatoes.size(); ++i)
        EXPECT_NEAR(potatoes[i]->localPosition.y, static_cast<float>(i) * FriesMakingScene_2::kStep, 1e-3) << potatoes[i]->name;
    EXPECT_TRUE(st->hintShowing());
    run("tap " + at(into) + "\nwait 2.3");
    EXPECT_TRUE(find("FrierMachine/PotatoSlices")->activeSelf());
    EXPECT_FALSE(st->hintShowing());
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
}

}  // namespace
}  // namespace td
