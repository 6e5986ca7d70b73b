// The final scene on the game's own assets: the bus, the children getting off in order, the
// outfit on the chosen child only, the layers while the bus is parked, and the buttons.
#include <gtest/gtest.h>

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "platform/scene/scene.h"
#include "scenes/shell/final/final_scene.h"
#include "services/loading_scene.h"
#include "services/sound_manager.h"
#include "support/cases.h"
#include "support/game.h"
#include "game/grown_ups.h"

namespace td {
namespace {

// Lets the final scene play by itself and checks it at chosen moments, then presses its buttons.
// The bus parks about 3 seconds in, the children arrive in their places at about 9, 14, 19 and 24
// seconds, and the bus is gone 3 seconds after the last. Waits add up over the runs of one test,
// so lengthening an early one shifts the later checks along this timeline.
constexpr const char* kScene = "10.2.FinalScene";

class Final : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start(kScene, "");
    }
    // Hides the base class's template of the same name, hence the qualified call. It looks the
    // script up on each call, so it stays right after a test loads the scene again.
    FinalScene& script() { return *FlowTest::script<FinalScene>("FinalScene"); }
    Object& front(int i) { return *script().arrayOfCharacterFront[static_cast<size_t>(i)].get(); }
    Object& side(int i) { return *script().arrayOfCharacterSide[static_cast<size_t>(i)].get(); }
    Object& bus() { return *script().busObject.get(); }
    // Lists the loops in the order they were started, with repeats, and not just the one sounding
    // now. The record covers the latest run only.
    std::vector<std::string> loopClips() {
        std::vector<std::string> out;
        for (auto& p : engine().audio.played())
            if (p.channel.find("LoopSource") != std::string::npos) out.push_back(p.clip);
        return out;
    }
    static std::string image(Object& view, const char* piece) { return view.find(piece)->sprite->image; }
    // Lowest and highest sorting order over the view's sprites, all of which must share `layer`.
    static void orders(Object& o, SortingLayer layer, int& lo, int& hi) {
        // The range is widened and not reset, so callers start with lo at 1000 and hi at -1000. An
        // object without a sprite adds nothing itself, but its children are still visited.
        if (o.sprite) {
            EXPECT_EQ(o.sprite->layer, layer) << o.path();
            lo = std::min(lo, o.sprite->order);
            hi = std::max(hi, o.sprite->order);
        }
        for (auto& c : o.children()) orders(*c, layer, lo, hi);
    }
};

TEST_F(Final, TheChildrenGetOffInOrderWaveInTheirPlacesAndTheBusLeaves) {
    run("wait 1");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(side(i).parent(), script().arrayOfPositionsInBus[static_cast<size_t>(i)].get()) << i;
        EXPECT_TRUE(side(i).activeSelf());
        // Just the layer check inside orders matters here; the range is not read.
        int lo = 1000, hi = -1000;
        orders(side(i), SortingLayer::UI, lo, hi);
    }
    EXPECT_EQ(loopClips(), std::vector<std::string>{"busEngine"});
    EXPECT_TRUE(engine().device.landscapeLocked);

    run("wait 2.1");  // parked
    EXPECT_FLOAT_EQ(bus().position().x, FinalScene::kBusStopX);
    EXPECT_FALSE(script().BusSmoke->particles->playing);
    EXPECT_GT(played("final_start"), 0);
    // As children of the bus they would be carried along when it drives away.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(side(i).parent(), &engine().scenes.current()->root()) << "out of the bus";

    // Each child walks to the door (3 s), then to its place (3 s), leaving 5 s after the one before.
    for (int i = 0; i < 4; ++i) {
        // The first wait holds both walks of child 0, from about 3 to 9 seconds. Later children
        // start while the one before is still walking, so 5 seconds are enough for each of them.
        run("wait " + std::to_string(i == 0 ? 6.0f : 5.0f));
        EXPECT_EQ(script().characterCounter, i + 1) << "child " << i << " has arrived";
        EXPECT_FALSE(side(i).activeSelf());
        EXPECT_TRUE(front(i).activeSelf());
        EXPECT_EQ(front(i).animator->state, "CharacterFront_Waving");
        // The last child has no successor to look at, and front(4) would read past the end of the
        // array.
        if (i < 3) {
            EXPECT_FALSE(front(i + 1).activeSelf());
        }
        Vec3 back = script().arrayOfCharacterBack[static_cast<size_t>(i)]->position();
        EXPECT_NEAR(back.x, front(i).position().x, 1e-3);
        EXPECT_NEAR(back.y, front(i).position().y, 1e-3);
    }
    // The fourth child has only just arrived, and the goodbye has to wait until the bus has gone.
    EXPECT_FALSE(script().goodByeSound->activeSelf());

    run("wait 3.2");
    EXPECT_FLOAT_EQ(bus().position().x, FinalScene::kBusGoneX);
    EXPECT_TRUE(script().goodByeSound->activeSelf());
    EXPECT_FALSE(script().BusSmoke->particles->playing);
    EXPECT_GT(played("final_goodbye"), 0);
}

TEST_F(Final, FootstepsRunFromTheStopToTheLastArrivalThenTheEngineReplacesThem) {
    run("wait 23.5");  // the fourth child is still walking
    // Each child starts the footsteps anew, so one unbroken run records four of them after the
    // engine.
    std::vector<std::string> expected{"busEngine", "footsteps", "footsteps", "footsteps", "footsteps"};
    EXPECT_EQ(loopClips(), expected);
    EXPECT_TRUE(SoundManager::instance()->IsLoopPlaying());
    run("wait 1");
    // The record began afresh with this run, so the single entry is the engine starting again at
    // the last arrival.
    EXPECT_EQ(loopClips(), std::vector<std::string>{"busEngine"});
    EXPECT_TRUE(SoundManager::instance()->IsLoopPlaying());
}

TEST_F(Final, WalkersDrawAboveTheParkedBusAndTheSeatedChildrenBelowIt) {
    run("wait 4");  // child 0 on its way to the door, the others still in their seats
    int bodyLo = 1000, bodyHi = -1000;
    orders(*bus().child("Body"), SortingLayer::Default, bodyLo, bodyHi);
    int lo = 1000, hi = -1000;
    orders(side(0), SortingLayer::Default, lo, hi);
    // Comparing the walker's lowest order with the body's highest covers all their pieces at once.
    // A body spanning 10 to 20 would need a walker that starts at 21.
    EXPECT_GT(lo, bodyHi) << "the walker is in front of the body";
    for (int i = 1; i < 4; ++i) {
        lo = 1000, hi = -1000;
        orders(side(i), SortingLayer::Default, lo, hi);
        EXPECT_LT(hi, bodyLo) << "child " << i << " still sits behind the body";
    }
    run("wait 2.5");  // child 0 walks to its place on the character layer, above the whole bus
    lo = 1000, hi = -1000;
    orders(side(0), SortingLayer::Character, lo, hi);
    EXPECT_LT(side(0).localScale.x, 0) << "mirrored to walk left";
    EXPECT_EQ(side(0).animator->state, "CHARACTER_SideWalking");
}

TEST_F(Final, OnlyTheChosenChildWearsTheChosenOutfit) {
    // SetUp has already started the scene without these choices, so they are set first and the
    // scene is loaded again to read them.
    CharacterSelectionScene::selectedCharacterNumber = 2;
    CharacterManager::selectedShirtNumber = 3;
    CharacterManager::selectedShortNumber = 1;
    CharacterManager::selectedShoesNumber = 4;
    run("load " + std::string(kScene) + "\nwait 1");
    EXPECT_EQ(image(side(2), "Torso/shirtFront"), "art/characters/garments/side/shirt3_front.svg");
    // Child 2 wears skirts, so short number 1 leads to skirt1 and not to a pair of shorts.
    EXPECT_EQ(image(side(2), "Torso/shortFrontPlace"), "art/characters/garments/side/skirt1_front.svg");
    // This makes 31 seconds in all, past the last arrival at about 24, so the four front views are
    // on show.
    run("wait 30");
    for (int i = 0; i < 4; ++i) {
        Object& f = front(i);
        ASSERT_TRUE(f.activeSelf()) << i;
        bool chosen = i == 2;
        // Comparing with chosen tests both ways: child 2 must have this image and the other three
        // must not.
        EXPECT_EQ(image(f, "Torso/shirtFront") == "art/characters/garments/front/shirt3_front.svg", chosen) << i;
        EXPECT_EQ(image(f, "Torso/shortPlace") == "art/characters/garments/front/skirt1.svg", chosen) << i;
        EXPECT_EQ(f.find("LeftLeg/LeftFoot/leftShoesPlace")->sprite->enabled, chosen) << i;
        EXPECT_EQ(image(side(i), "Torso/shirtFront") == "art/characters/garments/side/shirt3_front.svg", chosen) << i;
    }
}

// An aggregate with a base class, so the first value in its braces is the case name and the next
// two are the fields below.
struct LoadingButton : testing::NamedCase {
    const char* path;
    int sceneNumber;
};
class FinalLoadingButton : public Final, public ::testing::WithParamInterface<LoadingButton> {};

TEST_P(FinalLoadingButton, LeadsThroughTheLoadingScreen) {
    // The buttons slide into place first; the check on their height shows that they have settled
    // before one is pressed.
    run("wait 1.6");
    for (const ObjRef& b : script().arrayOfButtons) EXPECT_FLOAT_EQ(b->localPosition.y, FinalScene::kButtonsY);
    run(std::string("press ") + GetParam().path + "\nwait 1");
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_EQ(LoadingScene::SceneNumber, GetParam().sceneNumber);
}

INSTANTIATE_TEST_SUITE_P(HomeAndPlayAgain, FinalLoadingButton,
                         ::testing::Values(LoadingButton{"Home", "Canvas/HomeButton", 0},
                                           LoadingButton{"PlayAgain", "Canvas/PlayAgainButton", 1}),
                         testing::CaseName{});

TEST_F(Final, RateOpensTheStorePageBehindTheGateAndStopsTheMenuAsking) {
    // The press opens the gate and nothing more, so the page and the setting must both be
    // untouched until it is passed.
    run("wait 12\npress Canvas/RateButton");
    EXPECT_TRUE(engine().device.openedUrls.empty()) << "not before a grown-up passes the gate";
    EXPECT_EQ(engine().settings.getInt("IsWeRated"), 0);
    testing::passGate(engine(), drive);
    // Stops the test before the element is read, as an empty list has no first entry.
    ASSERT_EQ(engine().device.openedUrls.size(), 1u);
    EXPECT_EQ(engine().device.openedUrls[0], "https://play.google.com/store/apps/details?id=com.tinyday.schoolday");
    EXPECT_EQ(engine().settings.getInt("IsWeRated"), 1);
    // Opening the page leaves the game where it was, unlike the other two buttons, which go to the
    // loading screen.
    EXPECT_EQ(scene(), kScene);
}

}  // namespace
}  // namespace td
