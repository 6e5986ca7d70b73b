// The donut's stages on the real scenes: each ingredient only in its turn, beating that keeps its
// sound while the whisk's tip wanders, the rolling pin on its line, the cutter that works once, the
// fried donut that goes back to the pan, and the candies that fall as bodies onto the donut.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "scenes/kitchen/donut_making_scene_1.h"
#include "scenes/kitchen/donut_making_scene_2.h"
#include "scenes/kitchen/donut_making_scene_3.h"
#include "scenes/kitchen/donut_making_scene_4.h"
#include "scenes/kitchen/donut_making_scene_5.h"
#include "support/game.h"

namespace td {
namespace {

// Plays the donut's stages through real touches, with helpers that open a stage, carry an item to
// a target and tell whether a loop is sounding. Most of the rules checked are about order: an item
// brought into reach too early must do nothing, and it answers once the stage's flag for the step
// before is set. Some tests reach a late step by real pours, another sets the flags directly and
// then has to put the objects where those pours would have left them.
class Donut : public testing::FlowTest {
protected:
    // Waits 1.2 s, so objects that slide in at the start are at rest and their positions can go
    // straight into the next script.
    template <class T> T* open(const std::string& scene, const std::string& object) {
        start(scene, "");
        T* s = script<T>(object);
        run("wait 1.2");
        return s;
    }
    bool loopOn() {
        Object* loop = find("SoundManager/LoopSource");
        return loop && loop->audio && engine().audio.isPlaying(*loop->audio);
    }
    // Carries an item from where it stands into the bowl (or onto the board) and waits `seconds`.
    void carry(Object* item, Vec2 to, float seconds) {
        // The item's position is read at the call, so a carry has to come after the step that
        // brings the item into place.
        run("drag " + at(item) + " " + at(to) + " 0.3\nwait " + std::to_string(seconds));
    }
};

TEST_F(Donut, EachIngredientAnswersOnlyInItsTurn) {
    auto* st = open<DonutMakingScene_1>("4.3.1.DonutMakingScene_1", "DonutMakingScene_1");
    ASSERT_NE(st, nullptr);
    const Vec2 bowl = colliderCentre(*st->mainBowl);
    // Everything else brought into reach: still only the flour answers.
    st->butterBowl->setPosition({2.7f, -1.2f, 0});
    st->eggTray->setPosition({-2.7f, -2.74f, 0});
    st->milkBottle->setPosition({4.5f, -1.0f, 0});
    st->eggBeater->setPosition({2.7f, -1.7f, 0});
    std::string early;
    // All four drags are written with the positions of this moment, before the first one runs.
    // That works because none of the items should move.
    for (Object* o : {st->butterBowl.get(), st->arrayOfEggs[0].get(), st->milkBottle.get(), st->eggBeater.get()})
        early += "drag " + at(o) + " " + at(bowl) + " 0.3\n";
    run(early);
    EXPECT_EQ(played("buttonClick"), 0);
    EXPECT_EQ(find("mainBowl/ButterLayer")->localScale.x, 0.0f);

    const int shadowOrder = find("flourBowl/Shadow")->sprite->order;
    // The touch ends in a separate run(), so the hidden shadow can be seen while the bowl is still
    // held.
    run("down " + at(st->flourBowl.get()) + "\nmove 0 3\nwait 0.1");
    EXPECT_FALSE(find("flourBowl/Shadow")->activeSelf()) << "the shadow hides while the bowl is held";
    run("up");
    EXPECT_TRUE(find("flourBowl/Shadow")->activeSelf()) << "and shows again when it goes home";
    EXPECT_EQ(find("flourBowl/Shadow")->sprite->order, shadowOrder);

    carry(st->flourBowl.get(), bowl, 7.2f);
    EXPECT_TRUE(st->isFlourPoured);
    EXPECT_NEAR(find("mainBowl/FlourLayer")->localScale.x, 0.8f, 1e-3);
    EXPECT_GT(played("flour"), 0);
    carry(st->butterBowl.get(), bowl, 7.2f);
    EXPECT_TRUE(st->isButterDone);
    // The second egg of the tray is used on purpose: any egg will do, and the first must then stay
    // where it is.
    carry(st->arrayOfEggs[1].get(), bowl, 2.9f);
    EXPECT_TRUE(st->isEggDone);
    EXPECT_TRUE(find("mainBowl/FriedEgg")->activeSelf());
    // A short wait is enough, since the check is that this drag starts nothing. The bar stays
    // hidden too, as the milk is still missing.
    carry(st->arrayOfEggs[0].get(), bowl, 0.2f);
    EXPECT_TRUE(st->arrayOfEggs[0]->activeSelf()) << "one egg is enough: the others stay in the tray";
    EXPECT_FALSE(st->loadingBarBg->activeSelf());
    carry(st->milkBottle.get(), bowl, 7.2f);
    EXPECT_TRUE(st->isMilkDone);
    EXPECT_TRUE(st->loadingBarBg->activeSelf());
}

TEST_F(Donut, TheBeatingSoundGoesOnOutsideTheMixtureAndTheBatterTurnsByMirroring) {
    auto* st = open<DonutMakingScene_1>("4.3.1.DonutMakingScene_1", "DonutMakingScene_1");
    ASSERT_NE(st, nullptr);
    // Skips the four pours. The flags alone bring nothing into view, so the bar and the whisk are
    // set up by hand below.
    st->isFlourPoured = st->isButterDone = st->isEggDone = st->isMilkDone = true;
    Object* beater = st->eggBeater.get();
    Object* mix = st->mixtureRenderer.get();
    RubArea* area = mix->script<RubArea>();
    st->loadingBarBg->setActive(true);
    beater->setPosition({2.7f, -1.7f, 0});
    run("down " + at(beater) + "\nmove 0.3 -0.8\nwait 0.5");
    EXPECT_EQ(played("whisk"), 1);
    EXPECT_TRUE(mix->sprite->enabled);
    EXPECT_TRUE(mix->sprite->flipX) << "mirrored up to 0.3";
    EXPECT_EQ(beater->sprite->image, st->arrayOfEggBeaterFrames[1].path);

    const float before = area->progress;
    // The finger goes far off while the whisk stays held, so progress and picture react to the tip
    // alone. The omelet's whisk falls silent in this position; this one sounds until the lift.
    run("move 3 3\nwait 0.3");  // kept over the bowl, the tip beyond the batter's edge
    EXPECT_EQ(area->progress, before);
    EXPECT_EQ(beater->sprite->image, st->arrayOfEggBeaterFrames[0].path);
    EXPECT_TRUE(loopOn()) << "the beating goes on sounding";
    run("up");
    EXPECT_FALSE(loopOn()) << "until the finger lifts";
    EXPECT_EQ(area->progress, before) << "the fill stays";

    // Beating time adds up across the lift: about 0.5 s before it, then 1.7, 2.7 and 3.5 s in all.
    // The checks fall in the bands up to 0.3, 0.3 to 0.6, 0.6 to 0.9 and on the full bar, so
    // changing a wait can move a check into another band.
    run("down " + at(beater) + "\nmove 0.3 -0.8\nwait 1.2");
    EXPECT_FALSE(mix->sprite->flipX) << "plain from 0.3 to 0.6";
    run("wait 1");
    EXPECT_TRUE(mix->sprite->flipX) << "mirrored again from 0.6 to 0.9";
    run("wait 0.8");
    EXPECT_TRUE(st->isMixtureDone);
    EXPECT_FALSE(mix->sprite->flipX);
    EXPECT_FALSE(loopOn());
    EXPECT_FALSE(st->loadingBarBg->activeSelf());
    // The finish needs time after the bar fills, so the button is checked 2.1 s after the lift.
    run("up\nwait 2.1");
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
}

TEST_F(Donut, ThePinKeepsItsXAndOnlyRollsOverTheBoard) {
    auto* st = open<DonutMakingScene_2>("4.3.2.DonutMakingScene_2", "DonutMakingScene_2");
    ASSERT_NE(st, nullptr);
    Object* pin = st->rollingPin.get();
    // Brought to its working place before the dough is there, so a refusal is due to the order and
    // not to the pin being out of reach.
    pin->setPosition({1.96f, -2.67f, 0});
    run("drag " + at(pin) + " 0 0 0.3");
    EXPECT_EQ(played("buttonClick"), 0) << "the pin waits for the dough";
    run("drag " + at(st->mixtureBowl.get()) + " " + at(colliderCentre(*st->cuttingBoard)) + " 0.3\nwait 7.2");
    ASSERT_TRUE(st->isMixtureBowlDone);
    EXPECT_NEAR(find("cuttingBoard/DoughLayer")->localScale.x, 1.0f, 1e-3);
    EXPECT_NEAR(pin->position().y, -2.67f, 1e-3);

    RubArea* area = st->cuttingBoard->script<RubArea>();
    // The finger asks for y -2.9 and the pin stops at -2.67, its resting height. Held there it is
    // off the board, so the wait must add nothing.
    run("down " + at(pin) + "\nmove -4 -2.9\nwait 0.3");  // below the board's edge
    EXPECT_EQ(pin->position().x, 1.96f);
    EXPECT_NEAR(pin->position().y, -2.67f, 1e-4);
    EXPECT_EQ(area->progress, 0.0f) << "off the board nothing counts";
    // x 5 is as far from the pin's line as the -4 before, but on the other side. The height alone
    // brings the pin over the board and starts the filling.
    run("move 5 -1.5\nwait 0.5");
    EXPECT_EQ(pin->position().x, 1.96f) << "whatever the finger does";
    EXPECT_GT(area->progress, 0.1f);
    EXPECT_TRUE(loopOn());
    const float alpha = find("cuttingBoard/DoughLayer/FlatDough")->sprite->color.a;
    // Compared exactly, because the dough's alpha is the progress itself and not a separate fade.
    EXPECT_EQ(alpha, area->progress) << "the flat dough shows as the bar fills";
    run("move 5 -3\nwait 0.2");
    EXPECT_TRUE(loopOn()) << "a rolling sound already started keeps playing";
    // The pin's position is read before the "up" runs. With the finger at y -3 the pin is already
    // held at its resting height, so the same point still finds it after the lift.
    run("up\ndown " + at(pin) + "\nmove 1.96 -1.5\nwait 3.5");
    EXPECT_TRUE(st->isRollingPinDone);
    run("up\nwait 2.2");
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    EXPECT_GT(pin->position().x, 9.0f);
}

TEST_F(Donut, TheCutterWorksOnceAndNothingElseAnswers) {
    auto* st = open<DonutMakingScene_3>("4.3.3.DonutMakingScene_3", "DonutMakingScene_3");
    ASSERT_NE(st, nullptr);
    Object* cutter = st->doughCutter.get();
    EXPECT_TRUE(st->hintShowing());
    // One tap on the dough and one on an empty spot: the cutter has to be touched itself.
    run("tap " + at(st->doughLayer.get()) + "\ntap 3 1");
    EXPECT_EQ(played("buttonClick"), 0);
    run("tap " + at(colliderCentre(*cutter)));
    EXPECT_EQ(played("buttonClick"), 1);
    EXPECT_TRUE(cheered());
    EXPECT_FALSE(st->hintShowing());
    run("wait 1.1");
    // Just the sprite goes, because the cut shapes are children of this same object.
    EXPECT_FALSE(st->doughLayer->sprite->enabled);
    for (auto& shape : st->doughLayer->children()) EXPECT_TRUE(shape->activeSelf()) << shape->name;
    run("wait 1.1");
    EXPECT_NEAR(cutter->position().x, 3.1f, 1e-3);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    // The cutter is tapped where it now stands. Its x staying at 3.1 a second later shows that no
    // second run began.
    run("tap " + at(colliderCentre(*cutter)) + "\nwait 1.1");
    EXPECT_EQ(played("buttonClick"), 0) << "once only";
    EXPECT_NEAR(cutter->position().x, 3.1f, 1e-3);
}

TEST_F(Donut, AFriedDonutDroppedOffThePlateGoesBackIntoThePan) {
    auto* st = open<DonutMakingScene_4>("4.3.4.DonutMakingScene_4", "DonutMakingScene_4");
    ASSERT_NE(st, nullptr);
    Object* donut = st->donutObject.get();
    Object* pan = st->myPanObject.get();
    run("tap " + at(find("burnerKnob")) + "\nwait 1.1");
    // Moves the board and not the donut, which rides on it as a child. Once the early drag has
    // been refused, the board goes out to x -10 again before the oil is poured.
    donut->parent()->setPosition({-4.5f, -2.5f, 0});
    run("drag " + at(donut) + " " + at(pan) + " 0.3");
    EXPECT_EQ(played("buttonClick"), 0) << "the donut waits for the oil";
    donut->parent()->setPosition({-10, -1.75f, 0});
    run("drag " + at(st->oilBottle.get()) + " " + at(pan) + " 0.3\nwait 7.2");
    ASSERT_TRUE(st->isOilDone);
    EXPECT_EQ(played("hitPSEffect"), 0) << "the oil's done step has no firework";

    run("drag " + at(donut) + " " + at(pan) + " 0.3\nwait 1.1");
    EXPECT_EQ(donut->parent(), pan);
    EXPECT_GT(played("sizzle"), 0);
    // With the wait before it this makes 3.2 s from the drop, enough for the frying to end and its
    // loop to stop.
    run("wait 2.1");
    EXPECT_EQ(st->currentDonutToProcess.get(), donut);
    EXPECT_EQ(donut->child("Fried")->sprite->color.a, 1.0f);
    EXPECT_FALSE(loopOn()) << "the frying's sizzle ended with it";
    // Taken after the frying, when the pan is the donut's parent and so its home.
    const Vec3 inPan = donut->position();
    run("down " + at(donut) + "\nmove -4 2\nwait 0.1");
    EXPECT_TRUE(st->hintShowing()) << "the hand points at the plate";
    // The hand moves while it points, so it may be up to 0.4 away from the hint's starting point.
    EXPECT_NEAR(st->indicator->position().x, st->plateHint.from.x, 0.4f);
    run("up");
    EXPECT_NEAR(donut->position().x, inPan.x, 1e-4) << "back into the pan, not onto its board";
    EXPECT_NEAR(donut->position().y, inPan.y, 1e-4);

    run("drag " + at(donut) + " " + at(st->endPlate.get()) + " 0.3\nwait 1.2");
    EXPECT_FALSE(cheered()) << "plated quietly";
    EXPECT_TRUE(st->isDonutCooked);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    // Plating is final: with the donut as finished, a drag to the pan must not change its parent
    // back.
    run("drag " + at(donut) + " " + at(pan) + " 0.3");
    EXPECT_EQ(donut->parent(), st->endPlate.get()) << "the donut on the plate stays there";
}

TEST_F(Donut, CandiesFallAsBodiesOntoTheDonutWhichCatchesNothingElse) {
    auto* st = open<DonutMakingScene_5>("4.3.5.DonutMakingScene_5", "DonutMakingScene_5");
    ASSERT_NE(st, nullptr);
    Object* bowl = st->candiesBowl.get();
    // Held as ObjRef and not as plain pointers, because a caught candy is destroyed after its
    // fade. The reference then reads as null, where a plain pointer would dangle.
    std::vector<ObjRef> candies;
    for (auto& c : bowl->children())
        if (c->tag == "Candy") candies.push_back(c.get());
    ASSERT_GE(candies.size(), 8u);
    // Something else falls into the catching area: it keeps its body and falls on through.
    Object* catcher = find("plate/DonutObject/CandyCatch");
    // Has a collider and a body like a candy but not the "Candy" tag, so the tag is what decides
    // who is caught. Its body and solid collider below are the two things a caught candy loses.
    Object* stray = engine().scenes.current()->root().createChild("Stray");
    stray->setPosition(catcher->position() + Vec3{0, 1.5f, 0});
    stray->collider = std::make_unique<Collider>();
    stray->collider->shape = Collider::Shape::Circle;
    stray->collider->radius = 0.1f;
    stray->body = std::make_unique<Body>();
    // A second of falling takes it from 1.5 above the area to more than 1 below it.
    run("wait 1");
    ASSERT_NE(stray->body, nullptr) << "not caught";
    EXPECT_FALSE(stray->collider->isTrigger);
    EXPECT_LT(stray->position().y, catcher->position().y - 1) << "it fell through the area";

    run("drag " + at(bowl) + " " + at(st->plate.get()) + " 0.3\nwait 1.2");
    EXPECT_GT(played("candies"), 0);
    // A candy counts as caught in either of two states: already gone, or still fading with no body
    // and its collider turned into a trigger. Those that missed the donut keep their body and are
    // not counted.
    int caught = 0;
    run("wait 1.2");
    for (const ObjRef& r : candies) {
        Object* c = r.get();
        if (!c) {
            ++caught;  // caught, faded and gone
            continue;
        }
        EXPECT_NE(c->parent(), bowl) << c->name << " left the bowl";
        if (!c->body) {
            ++caught;
            EXPECT_TRUE(c->collider->isTrigger);
            EXPECT_LT(c->sprite->color.a, 1.0f) << "it melts into the toppings";
        }
    }
    // Falling bodies need not all land, so half is enough. The division rounds down: 9 candies ask
    // for 4.
    EXPECT_GE(caught, static_cast<int>(candies.size()) / 2) << "most land on the donut";
    // Gives the remaining fades and the bowl's exit time to end, after which the stage's reference
    // to the bowl is empty.
    run("wait 4");
    EXPECT_FALSE(st->candiesBowl);
    EXPECT_EQ(find("plate/DonutObject/Toppings")->sprite->color.a, 1.0f);
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf()) << "the chocolate is still to come";
}

}  // namespace
}  // namespace td
