// The playground hub on the game's own scene: the welcome and walk-in of the first visit, the
// four rides' zooms, the visit after a ride, and the day's reset.
#include <gtest/gtest.h>

#include "characters/character_selection_scene.h"
#include "platform/scene/scene.h"
#include "platform/scene/statics.h"
#include "scenes/playground/playground_scene.h"
#include "services/loading_scene.h"
#include "support/cases.h"
#include "support/game.h"
#include "support/log_capture.h"

namespace td {
namespace {

// Runs the hub scene and checks its two ways of starting, chosen by the static isAnyRideTaken: the
// welcome card with the walk-in, or the child standing there at once. enter() sets that flag and
// must come before anything uses hub or card. While hub->drag().stop is set, during the welcome,
// the walk and a zoom, taps on the rides have to be ignored. The ride tests follow the camera from
// the tap up to the change of scene.
class Playground : public testing::FlowTest {
protected:
    // The hub as the day reaches it: child 2, after lunch, with or without a ride taken.
    void enter(bool rideTaken) {
        // The hub is loaded twice. The first start brings the game up, then the statics are set,
        // and the second load builds a hub that reads them as it starts.
        start("9.0.PlaygroundScene", "");
        CharacterSelectionScene::selectedCharacterNumber = 2;
        PlaygroundScene::isAnyRideTaken = rideTaken;
        run("load 9.0.PlaygroundScene\nwait 0.02");
        hub = script<PlaygroundScene>("PlaygroundScene");
        ASSERT_NE(hub, nullptr);
        card = hub->introPopUp.get();
        ASSERT_NE(card, nullptr);
    }
    // The middle of a ride's collider, a point where a tap is sure to hit that ride. Valid indexes
    // are 0 to 3.
    Vec2 area(int i) { return colliderCentre(*hub->arrayOfPlayingAreas[static_cast<size_t>(i)]); }
    Object* camera() { return hub->drag().myCamera.get(); }

    PlaygroundScene* hub = nullptr;
    Object* card = nullptr;
};

TEST_F(Playground, TheCardFadesPieceByPieceThenTheChildWalksInOnceAndTouchesWaitForIt) {
    enter(false);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_EQ(played("welcome"), 1);
    EXPECT_TRUE(hub->drag().stop);
    EXPECT_FALSE(hub->currentCharacterFront->activeSelf());

    // The pieces fade one after another, half a second apart, each over a second.
    drive.wait(2.45f);
    // With the first fade starting at about 2 s, the second follows at 2.5 s and the third at 3 s,
    // ending at 4 s. At 2.45 s the first piece is therefore partly faded and the second still
    // whole.
    ASSERT_EQ(card->childCount(), 3);
    EXPECT_LT(card->child(0)->sprite->color.a, 0.6f);
    EXPECT_FLOAT_EQ(card->child(1)->sprite->color.a, 1.0f);
    drive.tap(area(0));
    drive.wait(1.3f);
    EXPECT_FALSE(PlaygroundScene::isAnyRideTaken) << "a tap during the welcome was taken";
    EXPECT_FALSE(hub->currentCharacterSide->activeSelf()) << "walked in before the last piece had gone";

    drive.wait(0.4f);  // about 4.2 s: the last piece has gone, the walk has begun
    EXPECT_FALSE(card->activeSelf());
    Object* side = hub->currentCharacterSide.get();
    EXPECT_TRUE(side->activeSelf());
    EXPECT_EQ(side->animator->state, "CHARACTER_SideWalking");
    drive.tap(area(3));
    drive.wait(0.2f);
    EXPECT_FALSE(PlaygroundScene::isAnyRideTaken) << "a tap during the walk-in was taken";

    drive.wait(1.8f);
    EXPECT_FALSE(side->activeSelf());
    EXPECT_TRUE(hub->currentCharacterFront->activeSelf());
    // The walking figure must end exactly where the standing one appears, or the child would jump
    // at the swap.
    EXPECT_EQ(side->position().xy(), hub->currentCharacterFront->position().xy());
    EXPECT_FALSE(hub->drag().stop);
    EXPECT_EQ(played("footsteps_grass"), 1);
    EXPECT_FALSE(hub->nextButton->activeSelf()) << "the day goes on only after a ride";
    // Three more seconds give a wrongly repeated walk the time to show itself.
    drive.wait(3);
    EXPECT_EQ(played("footsteps_grass"), 1) << "walked in again";
}

// However many pieces the card holds, the child walks in once, after the last one has faded.
TEST_F(Playground, ACardOfMorePiecesStillWalksTheChildInOnce) {
    start("9.0.PlaygroundScene", "");
    Object* popUp = engine().scenes.current()->find("introPopUp");
    ASSERT_NE(popUp, nullptr);
    // Two pieces on top of the card's three make five. They are added with no wait after the
    // start, so that they are there before the fading begins.
    for (int k = 0; k < 2; ++k) {
        Object* extra = popUp->createChild("Extra" + std::to_string(k));
        extra->sprite = std::make_unique<Sprite>();
    }
    hub = script<PlaygroundScene>("PlaygroundScene");
    drive.wait(4.7f);
    // Five pieces take 2 + 4 * 0.5 + 1 = 5 s, so at 4.7 s the last one is still fading. A walk
    // timed for three pieces would have begun at 4 s.
    EXPECT_FALSE(hub->currentCharacterSide->activeSelf()) << "walked in before the fifth piece had gone";
    drive.wait(4);
    EXPECT_EQ(played("footsteps_grass"), 1);
    EXPECT_TRUE(hub->currentCharacterFront->activeSelf());
    EXPECT_FALSE(hub->drag().stop);
}

// One ride: the index of its area, the camera position and size the zoom must end on, and the
// scene it opens.
struct RideCase : testing::NamedCase {
    int area;
    Vec2 camera;
    float size;
    const char* scene;
};

class PlaygroundRides : public Playground, public ::testing::WithParamInterface<RideCase> {};

TEST_P(PlaygroundRides, ATapZoomsOntoTheRideAndOpensItWhenTheFramingIsReached) {
    const RideCase& c = GetParam();
    enter(true);
    run("wait 0.5");
    // Sounds from before the tap are dropped, so the counts below belong to the tap alone.
    drive.forgetPlayed();
    run("tap " + at(area(c.area)));
    EXPECT_TRUE(PlaygroundScene::isAnyRideTaken);
    EXPECT_TRUE(hub->drag().stop);
    EXPECT_TRUE(cheered());
    EXPECT_EQ(played("buttonClick"), 0);
    // The second tap goes to the next ride, wrapping from 3 to 0. It must not redirect the zoom,
    // and 0.8 s later the hub must still be showing.
    run("tap " + at(area((c.area + 1) % 4)) + "\nwait 0.8");
    EXPECT_EQ(scene(), "9.0.PlaygroundScene");

    // The framing as it stands on the last tick before the ride takes over.
    testing::LogCapture logged;
    Vec2 pos;
    float size = 0;
    for (int i = 0; i < 60; ++i) {
        // Read before the tick, because the tick may change the scene, and hub and its camera
        // belong to the old one. The values left after the loop are those from just before the
        // change. The limit of 60 ticks ends the loop if no ride ever opens.
        pos = camera()->position().xy();
        size = camera()->camera->size;
        app->tick();
        if (scene() != "9.0.PlaygroundScene" || logged.mentions(c.scene)) break;
    }
    EXPECT_NEAR(pos.x, c.camera.x, 0.01);
    EXPECT_NEAR(pos.y, c.camera.y, 0.01);
    EXPECT_NEAR(size, c.size, 0.01);
    // Where the ride's scene is not available, a mention of its name in the log is taken as proof
    // that it was asked for.
    if (engine().scenes.exists(c.scene)) EXPECT_EQ(scene(), c.scene);
    else EXPECT_TRUE(logged.mentions(c.scene)) << "the ride was not asked for";
    // One burst only: the tap on the second ride must not have added another.
    EXPECT_EQ(played("hitPSEffect"), 1);
}

INSTANTIATE_TEST_SUITE_P(Hub, PlaygroundRides,
                         ::testing::Values(RideCase{"Horse", 0, {-8.13f, -3.44f}, 5.89f, "9.1.HorseRidingScene"},
                                           RideCase{"Trampoline", 1, {-7.22f, 3.2f}, 4.59f, "9.2.TrampolineScene"},
                                           RideCase{"Slide", 2, {7.58f, 2.89f}, 6.61f, "9.3.SlidingScene"},
                                           RideCase{"SeeSaw", 3, {6.08f, -3.76f}, 5.5f, "9.4.SeeSawScene"}),
                         testing::CaseName{});

TEST_F(Playground, AfterARideTheChildIsThereAtOnceWithTheNextButtonAndATapOutsideTheRidesDoesNothing) {
    enter(true);
    run("wait 0.1");
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(played("welcome"), 0);
    EXPECT_TRUE(hub->currentCharacterFront->activeSelf());
    EXPECT_FALSE(hub->currentCharacterSide->activeSelf());
    EXPECT_TRUE(hub->nextButton->activeSelf());
    EXPECT_FALSE(hub->drag().stop);
    // The lawn between the rides, and the child itself.
    run("tap 0 1\nwait 0.2\ntap " + at(hub->currentCharacterFront->position()) + "\nwait 0.2");
    EXPECT_FALSE(hub->drag().stop);
    // The size is still the full view's 10, so neither tap began a zoom.
    EXPECT_EQ(camera()->camera->size, 10.0f);

    run("press Canvas/nextButton\nwait 1");
    EXPECT_EQ(scene(), "LoadingScene");
    // The button leads through the loading scene, and the number for it is left in this static.
    EXPECT_EQ(LoadingScene::SceneNumber.value(), 54);
}

TEST_F(Playground, ANewDayOrTheResetBringsTheWelcomeBack) {
    enter(true);
    Statics::resetDay();
    EXPECT_FALSE(PlaygroundScene::isAnyRideTaken);
    // Set again because resetDay has just cleared it; otherwise the check after the method would
    // pass even if the method did nothing.
    PlaygroundScene::isAnyRideTaken = true;
    EXPECT_TRUE(script<PlaygroundScene>("PlaygroundScene")->callMethod("ResetThisLevel"));
    EXPECT_FALSE(PlaygroundScene::isAnyRideTaken);
    // The choice between welcome and no welcome is made as the hub starts, so the cleared flag
    // shows only after a new load.
    run("load 9.0.PlaygroundScene\nwait 0.1");
    EXPECT_TRUE(script<PlaygroundScene>("PlaygroundScene")->introPopUp->activeSelf());
}

}  // namespace
}  // namespace td
