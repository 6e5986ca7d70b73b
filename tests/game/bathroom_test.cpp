// The bath on the game's own scene: the tool tray in its order, lather, rinse and the towel.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/morning/bathroom_scene.h"
#include "scenes/morning/washroom_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// Where to hold the shower: its water cone hangs about 0.65 to 3.4 below it.
constexpr Vec3 kHigh{0.45f, 4.3f, 0};  // head lather and the top drops
// With the cone's reach of 0.65 to 3.4, holding at y 2.0 wets from about 1.35 down to -1.4. The
// high spot at 4.3 wets from 3.65 to 0.9, which takes in the head at 2.75.
constexpr Vec3 kMid{0.8f, 2.0f, 0};    // the tummy drops
// From y 0.5 the water covers about -0.15 to -2.9, so it reaches the feet, which are soaped at
// -1.45.
constexpr Vec3 kLow{0.45f, 0.5f, 0};   // legs and the feet lather

// Starts each test with the tray in place and the first tool ready. The helpers pour, latherHead,
// soapFeet and showerAt each play one stage of the bath and have to be called in that order,
// because a tool out of its turn does not answer.
class Bath : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("3.2.3.BathroomScene", "");
        run("wait 1.1");  // the tray slides in
        bind();
    }
    // Looks up the script and the tray in the running scene. The pointers belong to that scene, so
    // this has to be called again after every load.
    void bind() {
        bath = script<BathroomScene>("BathroomScene");
        ASSERT_NE(bath, nullptr);
        tray = find("TrayRail/Tray");
    }
    Object* tool(const char* name) { return find(std::string("TrayRail/Tray/") + name); }
    static float alpha(const ObjRef& o) { return o->sprite->color.a; }
    // How much one tick of soap adds to a patch (its first rub area), as the scene file sets it.
    static float step(const ObjRef& area) { return area->script<RubArea>()->step; }

    // The wait covers the whole pour, during which touches are locked; a shorter one would lose
    // the next tap.
    void pour() { run("tap " + at(tool("BubbleBottle")->position()) + "\nwait 5.6"); }
    // The 5.1 seconds cover the rubbing, about four seconds, and the tray's move to the soap after
    // it.
    void latherHead() { run("tap 0.45 2.75\nwait 5.1"); }
    // Holds the soap on the feet long enough to finish the lather, then lets go and waits for the
    // tray to bring the shower.
    void soapFeet() {
        run("down " + at(tool("SoapStand/SoapObject")->position()) + "\nmove 0.45 -1.45\nwait 3.4\nup\nwait 1.6");
    }
    // Picks the shower up and holds it at each spot for a while.
    void showerAt(std::initializer_list<Vec3> spots) {
        // The finger stays down when this returns, so the caller has to run "up" itself. That lets
        // a test look at the scene while the shower is still held.
        run("down " + at(tool("Shower")->position()));
        for (Vec3 p : spots) run("move " + at(p) + "\nwait 0.5");
    }

    BathroomScene* bath = nullptr;
    Object* tray = nullptr;
};

TEST_F(Bath, ToolsAnswerOnlyInTheirTurnAndThePourLocksTouches) {
    EXPECT_TRUE(tween::isTweening(*tool("BubbleBottle"))) << "the current tool pulses";
    // The soap stand, next on the caddy, waits its turn; so does the head, for the shampoo.
    run("tap 0.45 2.75\ntap " + at(tool("SoapStand")->position()));
    // Neither tap came in its tool's turn, so nothing may be locked, picked up or rubbed.
    EXPECT_FALSE(bath->drag().stop);
    EXPECT_FALSE(bath->drag().selectedItem);
    EXPECT_FALSE(bath->handIndicator->activeSelf());

    run("tap " + at(tool("BubbleBottle")->position()) + "\nwait 2");
    EXPECT_TRUE(bath->drag().stop);
    run("tap 0.45 2.75\nwait 3");
    EXPECT_FALSE(bath->handIndicator->activeSelf()) << "touches wait while the shampoo pours";
    // The waits add up to 5.7 seconds since the tap on the bottle: touches are still locked after
    // 5 of them and free again by the end.
    run("wait 0.7");
    EXPECT_TRUE(bath->facewashDone);
    EXPECT_FALSE(bath->drag().stop);
    EXPECT_EQ(bath->arrayOfTools.front()->name, "HeadPlace");
    EXPECT_TRUE(bath->hintShowing());
}

TEST_F(Bath, TheRubbingHandShowsUntilTheTrayMovesOn) {
    pour();
    run("tap 0.45 2.75\nwait 2");
    EXPECT_TRUE(bath->handIndicator->activeSelf());
    EXPECT_FALSE(bath->hintShowing());
    // The head's patches have moved from their own list to the shared list of lathered patches,
    // which the rinse empties later.
    EXPECT_TRUE(bath->arrayOfShampooBubbles_Head.empty());
    EXPECT_EQ(bath->arrayOfShampooBubblesTemp.size(), 3u);
    run("wait 2.1");
    EXPECT_FALSE(bath->handIndicator->activeSelf());
    EXPECT_TRUE(bath->headwork);
    EXPECT_TRUE(bath->drag().stop) << "until the tray has moved";
    run("wait 1");
    EXPECT_FALSE(bath->drag().stop);
    EXPECT_NEAR(tray->localPosition.x, -5, 1e-3);
    EXPECT_EQ(bath->arrayOfTools.front()->name, "SoapStand");
    for (auto& p : bath->arrayOfShampooBubblesTemp) EXPECT_FLOAT_EQ(alpha(p), 1) << p->name;
}

TEST_F(Bath, SoapOnTheFeetKeepsItsLatherWhenDroppedAndBringsTheShower) {
    pour();
    latherHead();
    Object* soap = tool("SoapStand/SoapObject");
    const Vec3 home = soap->position();
    run("down " + at(home) + "\nmove 0.45 -1.45\nwait 1\nup");
    EXPECT_EQ(soap->position(), home);
    EXPECT_FALSE(bath->drag().stop);
    const float kept = alpha(bath->arrayOfShampooBubbles_Foot[0]);
    // One second of soap is 60 ticks, and one more tick counts around the move, so the patch has
    // gained 61 steps.
    EXPECT_NEAR(kept, 61 * step(bath->arrayOfShampooBubbles_Foot[0]), 0.01f);
    run("wait 0.5");
    EXPECT_FLOAT_EQ(alpha(bath->arrayOfShampooBubbles_Foot[0]), kept);

    soapFeet();
    EXPECT_TRUE(bath->legWashDone);
    // Three patches from the head and two from the feet.
    EXPECT_EQ(bath->arrayOfShampooBubblesTemp.size(), 5u);
    EXPECT_NEAR(soap->localPosition.x, 0, 1e-3) << "home on its stand, which the tray took along";
    EXPECT_NEAR(soap->localPosition.y, 0.12f, 1e-3);
    EXPECT_EQ(soap->sprite->order, 102);
    // The tray moves 5 units to the left for each finished stage: -5 after the head, -10 after the
    // feet.
    EXPECT_NEAR(tray->localPosition.x, -10, 1e-3);
    EXPECT_EQ(bath->arrayOfTools.front()->name, "Shower");
    EXPECT_EQ(bath->arrayOfTools.front()->sprite->color, Color::white());
    EXPECT_FALSE(bath->drag().stop);
}

TEST_F(Bath, ARinseLetGoMidwayKeepsWhatItDidAndHidesTheHints) {
    pour();
    latherHead();
    soapFeet();
    showerAt({kHigh});
    EXPECT_TRUE(bath->arrayOfindiTemp[1]->activeSelf());
    run("up\nwait 0.3");
    Object* top = find("HeadLather/bubble (0)");
    EXPECT_FLOAT_EQ(top->sprite->color.a, 0);
    EXPECT_EQ(bath->arrayOfShampooBubblesTemp.size(), 2u) << "the head lather is rinsed";
    EXPECT_FALSE(bath->arrayOfWaterDropsTemp.empty());
    for (auto& d : bath->arrayOfWaterDropsTemp) EXPECT_FLOAT_EQ(alpha(d), 1);
    for (auto& h : bath->arrayOfindiTemp) EXPECT_FALSE(h->activeSelf());
    EXPECT_FALSE(bath->drag().stop);

    // Picking the shower up again turns the hints back on. It is not moved to a spot, so what was
    // rinsed before can be told from what is still to do.
    run("down " + at(tool("Shower")->position()));
    EXPECT_TRUE(bath->arrayOfindiTemp[0]->activeSelf());
    EXPECT_FLOAT_EQ(alpha(bath->arrayOfindiTemp[0]), 0) << "a rinsed patch's hint stays invisible";
    EXPECT_GT(alpha(bath->arrayOfindiTemp[1]), 0);
    EXPECT_FLOAT_EQ(top->sprite->color.a, 0);
    run("up");
}

// The voice line plays only when the last thing rinsed is lather, not a drop.
struct RinseOrder : testing::NamedCase {
    // The places where the shower is held, in order, half a second each.
    std::vector<Vec3> spots;
    bool voiced;
};
class BathRinse : public Bath, public ::testing::WithParamInterface<RinseOrder> {};

TEST_P(BathRinse, EndsWhenNoLatherAndNoDryPlaceIsLeft) {
    pour();
    latherHead();
    soapFeet();
    const std::string line = "bath_rinsed";
    run("down " + at(tool("Shower")->position()));
    std::string hold;  // one script run: the clips played are counted from its start
    for (Vec3 p : GetParam().spots) hold += "move " + at(p) + "\nwait 0.5\n";
    run(hold);
    // No "up" has been sent yet, so it is the end of the rinse that takes the shower from the
    // finger.
    EXPECT_FALSE(bath->drag().selectedItem) << "the shower leaves the finger at once";
    EXPECT_TRUE(bath->arrayOfShampooBubblesTemp.empty());
    EXPECT_TRUE(bath->arrayOfWaterDrops.empty());
    EXPECT_EQ(played(line), GetParam().voiced ? 1 : 0);
    // Lifting the finger late does no harm; the wait then gives the tray time to bring the towel.
    run("up\nwait 1.6");
    EXPECT_TRUE(bath->ShowerDone);
    EXPECT_FALSE(bath->drag().stop);
    EXPECT_EQ(bath->arrayOfTools.front()->name, "Towel");
}

// Both orders rinse everything. High, mid, low ends on the feet lather, so the line plays once;
// high, low, mid ends on the tummy drops, so it does not play.
INSTANTIATE_TEST_SUITE_P(Orders, BathRinse,
                         ::testing::Values(RinseOrder{"FeetLatherLast", {kHigh, kMid, kLow}, true},
                                           RinseOrder{"TummyDropsLast", {kHigh, kLow, kMid}, false}),
                         testing::CaseName{});

TEST_F(Bath, TheTowelEndsTheBathThroughTheLoadingScreen) {
    pour();
    latherHead();
    soapFeet();
    showerAt({kHigh, kMid, kLow});
    run("up\nwait 1.6");
    run("tap " + at(tool("Towel")->position()));
    EXPECT_TRUE(WashroomScene::isBathDone);
    run("expect active Canvas/nextButton");
    EXPECT_GT(ticksUntilScene("LoadingScene", 120), 0);
}

// Each round sets the chosen child and loads the scene again. Children 0 to 2 take the foot colour
// at their own index, and child 3 takes the separate BlackFootColor.
TEST_F(Bath, TheFeetTakeTheChildsSkinAndChildThreeTakesBlackFootColor) {
    for (int n = 0; n < 4; ++n) {
        run("set static CharacterSelectionScene.selectedCharacterNumber " + std::to_string(n) +
            "\nload 3.2.3.BathroomScene\nwait 0.1");
        // The load has replaced the scene, so the pointers from the round before must not be used.
        bind();
        const Color feet = bath->FootObject->sprite->color;
        EXPECT_EQ(feet, n == 3 ? bath->BlackFootColor : bath->arrayOfFootColors[static_cast<size_t>(n)]) << n;
        EXPECT_TRUE(bath->arrayOfCharacters[static_cast<size_t>(n)]->activeSelf());
    }
}

}  // namespace
}  // namespace td
