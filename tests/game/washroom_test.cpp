// The washroom hub on the game's own scene: its four stages, the walks, drying with the towel and
// the walk home.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "scenes/morning/washroom_scene.h"
#include "services/loading_scene.h"
#include "support/cases.h"
#include "support/game.h"
#include "support/log_capture.h"

namespace td {
namespace {

class Washroom : public testing::FlowTest {
protected:
    // Starts the hub with the given flags, as a child coming back from that many sub-scenes would.
    void enter(bool toilet, bool facewash, bool bath) {
        // The game is started once, then the scene is loaded again after the flags are set, so hub
        // belongs to a scene that began with them.
        start("3.2.0.WashroomScene", "");
        WashroomScene::isToiletDone = toilet;
        WashroomScene::isFacewashDone = facewash;
        WashroomScene::isBathDone = bath;
        run("load 3.2.0.WashroomScene\nwait 0.1");
        hub = script<WashroomScene>("WashroomScene");
        ASSERT_NE(hub, nullptr);
    }
    WashroomScene* hub = nullptr;
};

// One stage of the hub: the flags that lead to it, the fixture that answers, the scene it opens,
// and where and which way the child stands at first.
struct StageCase : testing::NamedCase {
    bool toilet, facewash, bath;
    int own;  // 0 toilet, 1 basin, 2 bath
    const char* scene;
    // Length of the walk counted from the tap on the fixture.
    float walkSeconds;
    Vec3 start;
    bool mirrored;
};

class WashroomStages : public Washroom, public ::testing::WithParamInterface<StageCase> {};

// Taps the two wrong fixtures, then the right one, and follows the walk until just before its end
// and on to the scene change.
TEST_P(WashroomStages, OnlyTheStagesOwnFixtureWalksTheChildThereAndOpensItsScene) {
    const StageCase& c = GetParam();
    enter(c.toilet, c.facewash, c.bath);
    Object* child = hub->CurrentCharacter.get();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_NEAR(child->position().x, c.start.x, 1e-3);
    EXPECT_NEAR(child->position().y, c.start.y, 1e-3);
    // A negative x scale is what turns the child to face the other way.
    EXPECT_EQ(child->localScale.x < 0, c.mirrored);
    EXPECT_TRUE(hub->hintShowing());

    const ObjRef boxes[] = {hub->toiletBox, hub->facewashBox, hub->bathBox};
    // These taps come before the right one, while input is still open, so an unchanged position
    // and stop flag show that the fixtures themselves did not answer.
    for (int i = 0; i < 3; ++i)
        if (i != c.own) run("tap " + at(colliderCentre(*boxes[i])) + "\nwait 0.2");
    EXPECT_FALSE(hub->drag().stop) << "another stage's fixture reacted";
    EXPECT_NEAR(child->position().x, c.start.x, 1e-3);

    run("tap " + at(colliderCentre(*boxes[c.own])) + "\nwait 0.5");
    EXPECT_TRUE(hub->drag().stop);
    EXPECT_FALSE(hub->hintShowing());
    EXPECT_EQ(child->animator->state, "CHARACTER_SideWalking");
    EXPECT_EQ(played("footsteps_tiles"), 1);
    // Touches during the walk, on the fixture itself too, are ignored.
    run("tap " + at(colliderCentre(*boxes[c.own])) + "\nwait 0.2");
    EXPECT_EQ(played("buttonClick"), 0) << "clips count from the start of each run";

    // 0.7 s of the walk was already spent in the two waits above, so this stops about 0.2 s short
    // of the end: for the bath, 0.7 + 2.1 = 2.8 of 3 s.
    app->advance(c.walkSeconds - 0.9f);
    EXPECT_EQ(scene(), "3.2.0.WashroomScene") << "left before the walk was over";
    if (engine().scenes.exists(c.scene)) {
        EXPECT_GT(ticksUntilScene(c.scene, 30), 0);
        return;
    }
    // The sub-scene is not in this build yet: the load is still asked for, by name.
    testing::LogCapture logged;
    // Gives the walk's last moments up to 30 ticks and stops at the first log entry that names the
    // scene.
    for (int i = 0; i < 30 && !logged.mentions(c.scene); ++i) app->tick();
    EXPECT_TRUE(logged.mentions(c.scene));
}

// The flags build up in order, each stage having those of the stages before it set: none for the
// toilet, one for the basin, two for the bath.
INSTANTIATE_TEST_SUITE_P(
    Hub, WashroomStages,
    ::testing::Values(StageCase{"Toilet", false, false, false, 0, "3.2.1.ToiletScene", 4, {-2.85f, -1.71f, 0}, false},
                      StageCase{"Facewash", true, false, false, 1, "3.2.2.FacewashScene", 2, {3.18f, -1.756f, 0}, true},
                      StageCase{"Bath", true, true, false, 2, "3.2.3.BathroomScene", 3, {1.795f, -0.807f, 0}, true}),
    testing::CaseName{});

// With all three flags set the hub opens in its last stage, drying, and the tests begin once the
// towel is in place.
class Drying : public Washroom {
protected:
    void SetUp() override {
        Washroom::SetUp();
        enter(true, true, true);
        run("wait 1.1");  // the towel has glided in
        towel = hub->towelObject.get();
        ASSERT_NE(towel, nullptr);
    }
    Object* towel = nullptr;
};

TEST_F(Drying, TheWetChildStandsDrippingAndTheTowelGlidesIn) {
    // Once more from the start, to hear the line (clips count from the start of each run).
    run("load 3.2.0.WashroomScene\nwait 1.1");
    // The reload builds the scene anew, so the pointers taken in SetUp have to be fetched again
    // before use.
    hub = script<WashroomScene>("WashroomScene");
    towel = hub->towelObject.get();
    EXPECT_EQ(played("dry_with_towel"), 1);
    EXPECT_EQ(hub->stage(), WashroomScene::Stage::Drying);
    // The dressed figure and the one without clothes are separate objects, and drying swaps which
    // of them is active.
    EXPECT_FALSE(hub->CurrentCharacter->activeSelf());
    EXPECT_TRUE(hub->currentCharacterWithoutCloth->activeSelf());
    EXPECT_NEAR(towel->position().x, -2.9f, 1e-3);
    EXPECT_FALSE(hub->hintShowing());
    for (auto& d : hub->arrayOfWaterDrops) EXPECT_TRUE(d->activeInHierarchy());
}

TEST_F(Drying, ALiftPutsTheTowelBackAtOnceAndDriedDropsStayDried) {
    // One drop to dry, one to half dry and at least one left wet. If the list ran empty, the towel
    // would be let go by itself and the lift would not be what sends it back.
    ASSERT_GE(hub->arrayOfWaterDrops.size(), 3u);
    // Held directly because a dried drop leaves the list, while its sprite is still read
    // afterwards.
    Object* gone = hub->arrayOfWaterDrops[0].get();
    Object* half = hub->arrayOfWaterDrops[1].get();
    Vec3 home = towel->position();
    int order = towel->sprite->order;
    // Rub the first drop dry (about 50 ticks), then half of the second.
    run("down " + at(home) + "\nmove " + at(gone->position()) + "\nwait 0.9");
    // The finger is still down from the run before. 0.4 s is roughly 24 of the 50 or so ticks a
    // drop needs, which leaves its alpha near a half, inside the 0.3 to 0.8 checked below. The run
    // ends on the lift, with no wait, so the towel has no time to glide home.
    run("move " + at(half->position()) + "\nwait 0.4\nup");
    EXPECT_EQ(towel->position(), home) << "back in the same frame";
    EXPECT_EQ(towel->sprite->order, order);
    EXPECT_FALSE(hub->drag().stop);
    EXPECT_LE(gone->sprite->color.a, 0.0f);
    float halfAlpha = half->sprite->color.a;
    EXPECT_GT(halfAlpha, 0.3f);
    EXPECT_LT(halfAlpha, 0.8f);
    for (auto& d : hub->arrayOfWaterDrops) EXPECT_NE(d.get(), gone) << "a dried drop left the list";
    // Time passes with the towel away, so a drop that went on fading or became wet again would
    // show a different alpha.
    run("wait 1");
    EXPECT_FLOAT_EQ(half->sprite->color.a, halfAlpha) << "a half-dried drop stays half";
}

TEST_F(Drying, TheLastDropLetsGoOfTheTowelWhichFliesHomeThenTheButtonShows) {
    // Leave one drop; the towel only needs to cover it.
    Object* last = hub->arrayOfWaterDrops.back().get();
    // Drying is over when this list is empty, so cutting it to one drop brings the end within a
    // single rub.
    hub->arrayOfWaterDrops = {last};
    Vec3 home = towel->position();
    run("down " + at(home) + "\nmove " + at(last->position()) + "\nwait 1");
    EXPECT_FALSE(hub->drag().selectedItem) << "let go with the finger still down";
    EXPECT_TRUE(hub->drag().stop);
    EXPECT_EQ(played("all_dry"), 1);
    // The finger is still down here, but it no longer holds the towel, so neither this move nor
    // the lift may affect the flight.
    run("move 5 3\nup");
    EXPECT_GT(Vec3::distance(towel->position(), home), 0.1f) << "the lift did not snap it back";
    // A touch on the flying towel is ignored.
    run("wait 0.5\ndown " + at(towel->position()) + "\nmove 4 -2\nup");
    EXPECT_FALSE(hub->drag().selectedItem);
    // With the 0.5 s above, about 1.7 s have passed since the lift, enough for the towel to get
    // home and disappear. Only then is input open again and the button shown.
    run("wait 1.2");
    EXPECT_FALSE(towel->activeSelf());
    EXPECT_FALSE(hub->drag().stop);
    EXPECT_TRUE(hub->nextButton->activeSelf());
    EXPECT_GE(played("hitPSEffect"), 1);
}

TEST_F(Drying, GoingHomeClearsTheWashroomFlagsAndLoadsTheBedroomThroughTheLoadingScreen) {
    // With no drops left, picking up the towel and moving it is enough to finish the drying; the
    // 1.7 s wait then covers its flight home.
    hub->arrayOfWaterDrops.clear();
    run("down " + at(towel->position()) + "\nmove -2 -1\nup\nwait 1.7");
    ASSERT_TRUE(hub->nextButton->activeSelf());
    run("press Canvas/nextButton\nwait 0.2");
    EXPECT_FALSE(hub->nextButton->activeSelf());
    EXPECT_EQ(hub->currentCharacterWithoutCloth->animator->state, "CharacterFront_Walking");
    EXPECT_TRUE(WashroomScene::isBathDone) << "flags change only when the walk is over";
    // The walk home may take up to 300 ticks; a result of 0 or less counts as never having reached
    // the loading screen.
    EXPECT_GT(ticksUntilScene("LoadingScene", 300), 0);
    // The visit as a whole is marked complete while the three stage flags are cleared together.
    // With all of them false, the hub would open at the toilet stage again.
    EXPECT_TRUE(WashroomScene::isBathSceneCompleted);
    EXPECT_FALSE(WashroomScene::isToiletDone);
    EXPECT_FALSE(WashroomScene::isFacewashDone);
    EXPECT_FALSE(WashroomScene::isBathDone);
    EXPECT_EQ(LoadingScene::SceneNumber, 2);
}

}  // namespace
}  // namespace td
