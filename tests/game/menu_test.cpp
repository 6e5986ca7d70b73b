/*
 * Drives the real main menu through simulated frames and checks the bus drive, the Play button's
 * fade and destination, and the cards that open over the menu. Each test loads the menu, moves
 * time on with ticks, waits or advances, sends scripted presses and keys, then reads the outcome
 * from object activity, timeScale, the screen overlay, stored settings and played sounds. The Menu
 * fixture holds the shared start and button checks, and the other fixtures derive from it to vary
 * a parameter or to begin with the bus already parked. The menu has to be loaded before objects
 * are looked up.
 */
#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "services/background_music.h"
#include "scenes/shell/menu/main_scene.h"
#include "scenes/shell/menu/rate_us_script.h"
#include "services/screen_fader.h"
#include "support/cases.h"
#include "support/game.h"
#include "game/grown_ups.h"

namespace td {
namespace {

// The real menu on the game's own assets.
class Menu : public testing::FlowTest {
protected:
    void startMenu() { start("1.MainScene", ""); }
    bool active(const char* path) {
        // A path that finds nothing counts as not active, so callers can ask about an object
        // without first checking that it exists.
        Object* o = find(path);
        return o && o->activeInHierarchy();
    }
    // Menu buttons hidden while a pop-up shows.
    bool menuButtonsShown() {
        return active("Canvas/PlayButton") && active("Canvas/PrivacyButton") && active("Canvas/RateButton") &&
               active("Canvas/ExitButton") && active("Canvas/ParentsButton");
    }
    // Not the plain opposite of menuButtonsShown: all five buttons must be gone. With only some of
    // them visible, both helpers return false, so a half-hidden menu fails either check.
    bool menuButtonsHidden() {
        return !active("Canvas/PlayButton") && !active("Canvas/PrivacyButton") && !active("Canvas/RateButton") &&
               !active("Canvas/ExitButton") && !active("Canvas/ParentsButton");
    }
};

TEST_F(Menu, BusDrivesInOnTurningWheelsThenIdlesAndTheWelcomeIsSpoken) {
    startMenu();
    Object* bus = find("Bus");
    ASSERT_NE(bus, nullptr);
    // One frame lets the scene begin, so the bus is at its starting place and its engine sound has
    // been counted, while it has hardly moved.
    app->tick();
    EXPECT_LT(bus->position().x, -12.0f) << "starts beyond the left edge";
    EXPECT_EQ(played("busSound"), 1);
    // The two one-second steps bracket the end of the drive: after the first the welcome must
    // still be silent, after the second the bus must be parked and the welcome spoken once.
    app->advance(1.0f);
    EXPECT_EQ(played("welcome"), 0) << "not before the bus has stopped";
    app->advance(1.0f);
    EXPECT_NEAR(bus->position().x, MainScene::kBusStopX, 1e-4f);
    // The angle is compared without wrapping: a finished drive leaves each wheel at -360, one
    // whole turn, and not at the equivalent 0, which would also be the reading of a wheel that
    // never turned.
    for (const char* wheel : {"Bus/Ftyre", "Bus/Gtyre"}) EXPECT_NEAR(find(wheel)->localEuler.z, -360.0f, 0.01f) << wheel;
    EXPECT_EQ(played("welcome"), 1);

    // Idling: a small vertical tremble around the stop, never a drift along the road.
    float lowest = 1e9f, highest = -1e9f;
    // 120 frames are two seconds at 60 frames a second. The extremes start at opposite huge values
    // so that the first frame replaces both.
    for (int i = 0; i < 120; ++i) {
        app->tick();
        EXPECT_NEAR(bus->position().x, MainScene::kBusStopX, 1e-4f);
        lowest = std::min(lowest, bus->position().y);
        highest = std::max(highest, bus->position().y);
    }
    // The lower bound proves that the bus moves at all, the upper one that the tremble stays
    // small. A bus standing still would give 0 and fail here.
    EXPECT_GT(highest - lowest, 0.001f);
    EXPECT_LE(highest - lowest, 0.021f);

    // The engine sound stopped with the bus, and the music is kept for the day.
    Object* loop = engine().scenes.current()->find("SoundManager/LoopSource");
    ASSERT_TRUE(loop && loop->audio);
    EXPECT_FALSE(engine().audio.isPlaying(*loop->audio));
    ASSERT_TRUE(BackgroundMusic::BgMusic);
    // The music object must live in the kept scene, because the current scene is replaced on a
    // load and would take the tune with it.
    EXPECT_EQ(BackgroundMusic::BgMusic->scene(), &engine().scenes.kept());
    EXPECT_TRUE(engine().audio.isPlaying(*BackgroundMusic::BgMusic->audio));
}

TEST_F(Menu, ComingBackRestartsTheBusAndTheMusicAndShowsRateUsOnlyThen) {
    startMenu();
    // The wait runs one second beyond the drive plus the delay, so a card that wrongly came on the
    // first visit would already be showing, with timeScale at 0.
    app->advance(MainScene::kDriveSeconds + MainScene::kRateUsDelay + 1.0f);  // past the moment the card would show
    EXPECT_FALSE(active("PopUpCanvas/RateUsPopUp")) << "never at the first start of the menu";
    EXPECT_EQ(engine().time.timeScale, 1.0f);

    run("load 1.MainScene");
    EXPECT_LT(find("Bus")->position().x, -12.0f);
    int music = 0;
    // Counts the copies directly under the kept root. Each menu load could add another one there,
    // and two would play over each other, so the second visit must still find exactly one.
    for (auto& c : engine().scenes.kept().root().children()) music += c->name == "BgMusic";
    EXPECT_EQ(music, 1);
    EXPECT_EQ(played("BgMusic"), 1) << "counted from the load: the tune started again";

    // The extra 0.6 s covers the darkening, since the pause comes only when that has ended.
    // Checking right at the card's moment would still find timeScale at 1.
    app->advance(MainScene::kDriveSeconds + MainScene::kRateUsDelay + 0.6f);  // drive, the welcome, darken
    EXPECT_TRUE(active("PopUpCanvas/RateUsPopUp"));
    EXPECT_EQ(engine().time.timeScale, 0.0f);
}

// Covers the overlap of two timers: the card falls due while the screen is already fading out, and
// it must neither show nor leave the next scene paused.
TEST_F(Menu, PlayJustBeforeTheRateUsMomentLeavesWithoutTheCard) {
    startMenu();
    app->tick();
    run("set setting selectedCharacterNumber 1\nload 1.MainScene\nwait 0.5");  // the second start, when the card would come
    ASSERT_NE(MainScene::instance(), nullptr);
    // Set after the reload, on the menu that is now showing. With a child stored, Play uses
    // playSceneName, so the press leads to LoadingScene.
    MainScene::instance()->playSceneName = "LoadingScene";
    // The script has already waited 0.5 s, so subtracting that and another 0.2 s puts the press
    // 0.2 s before the card is due. The fade takes 0.8 s, so the card's moment falls inside it.
    app->advance(MainScene::kDriveSeconds + MainScene::kRateUsDelay - 0.5f - 0.2f);
    run("press Canvas/PlayButton");
    // 48 ticks at 60 a second are the 0.8 s of the fade.
    EXPECT_EQ(ticksUntilScene("LoadingScene", 120), 48);
    EXPECT_EQ(engine().time.timeScale, 1.0f);
}

// The parameter is the timeScale during the press. At 0 the game is paused, and the fade must
// still take as long as at 1.
class PlayAtSpeed : public Menu, public ::testing::WithParamInterface<float> {};
TEST_P(PlayAtSpeed, TwoQuickPressesLoadTheNextSceneOnceAfterTheFadeInRealTime) {
    startMenu();
    app->advance(2.5f);
    MainScene* menu = MainScene::instance();
    ASSERT_NE(menu, nullptr);
    menu->playSceneName = "LoadingScene";  // a scene that is always in the build
    drive.setSetting("selectedCharacterNumber", 1);  // a day to go on with
    engine().time.timeScale = GetParam();
    run("press Canvas/PlayButton\npress Canvas/PlayButton");
    // Both presses are heard, so the second one did reach the button. Only the scene load has to
    // be limited to one.
    EXPECT_EQ(played("LetsPlay"), 2);
    EXPECT_EQ(ScreenFader::instance()->FadingDirection, 1);
    // A single press takes 48 ticks to the next scene. The count begins after the second press,
    // two ticks later than the fade, which leaves 48 - 2 = 46.
    int ticks = ticksUntilScene("LoadingScene", 120);
    EXPECT_EQ(ticks, 46) << "0.8 s from the first press, which came two ticks earlier";
    // The scene must change only under a fully opaque overlay, or the swap would be seen.
    EXPECT_EQ(engine().overlay.color.a, 1.0f);
    // One more second gives a load queued by the second press time to happen, so that the count of
    // one means something.
    app->advance(1.0f);
    EXPECT_EQ(loads("LoadingScene"), 1);
}
INSTANTIATE_TEST_SUITE_P(GameSpeeds, PlayAtSpeed, ::testing::Values(1.0f, 0.0f), testing::CaseName{});

// Play goes on with the stored day; with no child ever chosen there is none, and the first run
// goes straight to the choice rather than resuming child 0 in outfit 0.
struct PlayCase : testing::NamedCase {
    // Zero is a real child, so the marker for an empty store has to be negative.
    int storedChild;  // -1: nothing stored
    const char* scene;
};
class PlayLeadsTo : public Menu, public ::testing::WithParamInterface<PlayCase> {};
TEST_P(PlayLeadsTo, TheResumeCardOnlyWhenAChildIsStored) {
    const PlayCase& c = GetParam();
    startMenu();
    // Skipping the write leaves the setting absent, which is a different case from storing 0:
    // absent leads to the selection scene, 0 to the saved game. A number the game does not accept,
    // such as 9, is treated like an absent one.
    if (c.storedChild >= 0) drive.setSetting("selectedCharacterNumber", c.storedChild);
    app->advance(2.5f);
    run("press Canvas/PlayButton");
    EXPECT_EQ(ticksUntilScene(c.scene, 120), 48) << "directly, after the fade";
}
INSTANTIATE_TEST_SUITE_P(Stores, PlayLeadsTo,
                         ::testing::Values(PlayCase{{"FirstRun"}, -1, "2.SelectionScene"},
                                           PlayCase{{"ChildStored"}, 2, "1.1.SavedGameScene"},
                                           PlayCase{{"FirstChildStored"}, 0, "1.1.SavedGameScene"},
                                           PlayCase{{"ChildOfAnotherVersion"}, 9, "2.SelectionScene"}),
                         testing::CaseName{});

TEST_F(Menu, PlayToASceneThisBuildLacksLeavesTheMenuWorking) {
    startMenu();
    app->advance(2.5f);
    // No child is stored in this test, so Play takes choiceSceneName, and that is the name to
    // spoil.
    MainScene::instance()->choiceSceneName = "no such scene";
    // The 1.6 s cover the 0.8 s fade to black, the load that fails, and the clearing of the
    // overlay afterwards.
    run("press Canvas/PlayButton\nwait 1.6");
    EXPECT_EQ(scene(), "1.MainScene");
    EXPECT_EQ(engine().overlay.color.a, 0.0f) << "uncovered again, never a black screen";
    MainScene::instance()->choiceSceneName = "2.SelectionScene";
    // The failed attempt must not leave the fader or the button locked: the same button has to
    // work again with the usual 48 ticks.
    run("press Canvas/PlayButton");
    EXPECT_EQ(ticksUntilScene("2.SelectionScene", 120), 48);
}

TEST_F(Menu, BackHeldOpensTheExitPopUpOnceAndAgainRightAfterNo) {
    startMenu();
    app->advance(1.0f);
    // The key goes down and stays down until the script releases it, so the checks that follow run
    // with Back held.
    run("key back down");
    EXPECT_TRUE(active("PopUpCanvas/ExitPopBg"));
    EXPECT_TRUE(active("PopUpCanvas/ExitDim"));
    EXPECT_TRUE(menuButtonsHidden());
    app->advance(1.0f);  // still held: it stays open, no toggling
    EXPECT_TRUE(active("PopUpCanvas/ExitPopBg"));

    run("press PopUpCanvas/ExitPopBg/NoButton");
    EXPECT_EQ(played("buttonClick"), 1);
    EXPECT_FALSE(active("PopUpCanvas/ExitPopBg"));
    EXPECT_TRUE(menuButtonsShown());
    app->tick();  // the key is still down: back on the next frame
    EXPECT_TRUE(active("PopUpCanvas/ExitPopBg"));

    // Back is released before No is pressed. If it were still down, the card would return on the
    // next frame, as just shown, and the checks for a closed card would fail.
    run("key back up\npress PopUpCanvas/ExitPopBg/NoButton");
    app->advance(0.5f);
    EXPECT_FALSE(active("PopUpCanvas/ExitPopBg"));
    EXPECT_FALSE(active("PopUpCanvas/ExitDim"));
    EXPECT_TRUE(menuButtonsShown());
    // Closing with No must not ask to quit. The flag is read before the Yes press below, which
    // sets it.
    EXPECT_FALSE(engine().device.quitRequested);

    run("press Canvas/ExitButton\npress PopUpCanvas/ExitPopBg/YesButton");
    EXPECT_TRUE(engine().device.quitRequested);
}

TEST_F(Menu, PrivacyPopUpHidesTheMenuAndTheBackKeyLeavesItAlone) {
    startMenu();
    app->advance(1.0f);
    run("press Canvas/PrivacyButton");
    EXPECT_TRUE(active("PopUpCanvas/PrivacyPolicy"));
    EXPECT_TRUE(menuButtonsHidden());
    // Back is held for half a second while the privacy card is open, long enough for an exit card
    // to appear if the key were still obeyed.
    run("key back down\nwait 0.5");
    EXPECT_FALSE(active("PopUpCanvas/ExitPopBg"));

    run("press PopUpCanvas/PrivacyPolicy/Panel/VisitWebsite");
    EXPECT_TRUE(engine().device.openedUrls.empty()) << "the web page waits for a grown-up";
    testing::passGate(engine(), drive);
    // A fatal check, because the next line reads the first entry and an empty list has none.
    ASSERT_EQ(engine().device.openedUrls.size(), 1u);
    EXPECT_EQ(engine().device.openedUrls[0], "https://tinyday.example/privacy");

    // The key goes up before the card closes, since a held Back opens the exit card as soon as the
    // menu is free again.
    run("key back up\npress PopUpCanvas/PrivacyPolicy/Panel/CloseButton");
    EXPECT_FALSE(active("PopUpCanvas/PrivacyPolicy"));
    EXPECT_TRUE(menuButtonsShown());
    EXPECT_FALSE(active("PopUpCanvas/ExitPopBg"));
}

TEST_F(Menu, RateButtonOpensTheStorePageBehindTheGate) {
    startMenu();
    app->advance(0.5f);
    run("press Canvas/RateButton");
    // The press alone must open nothing. The page follows only once the gate has been passed.
    EXPECT_TRUE(engine().device.openedUrls.empty());
    testing::passGate(engine(), drive);
    ASSERT_EQ(engine().device.openedUrls.size(), 1u);
    EXPECT_EQ(engine().device.openedUrls[0], "https://play.google.com/store/apps/details?id=com.tinyday.schoolday");
}

// The rate-us card called up directly, on a menu where the bus has arrived.
class RateUs : public Menu {
protected:
    void SetUp() override {
        // The base set-up has to run first, because startMenu needs the app it prepares. A fatal
        // failure in SetUp keeps the test body from running, so the tests can use rate and dim
        // without checking them.
        Menu::SetUp();
        startMenu();
        app->advance(2.5f);
        rate = RateUsScript::instance();
        ASSERT_NE(rate, nullptr);
        dim = find("PopUpCanvas/RateUsDim");
        ASSERT_TRUE(dim && dim->image);
    }
    // Both pointers refer to objects of the loaded menu and are not owned here. A test that loads
    // another scene must look them up again.
    RateUsScript* rate = nullptr;
    Object* dim = nullptr;
};

TEST_F(RateUs, ShowsDarkensPausesAndRatingIsKept) {
    rate->ShowRateUs();
    EXPECT_TRUE(active("PopUpCanvas/RateUsPopUp"));
    // The dark layer catches touches from the moment the card is called, before it has finished
    // darkening, so nothing behind it can be pressed in between.
    EXPECT_TRUE(dim->image->raycastTarget);
    app->advance(0.6f);
    EXPECT_NEAR(dim->image->color.a, RateUsScript::kDimAlpha, 1e-4f);
    EXPECT_EQ(engine().time.timeScale, 0.0f);
    run("press Canvas/PlayButton");  // behind the card and the dark layer: nothing happens
    EXPECT_EQ(played("LetsPlay"), 0);

    run("press PopUpCanvas/RateUsPopUp/RateButton");
    EXPECT_EQ(engine().time.timeScale, 0.0f) << "paused while the gate asks a grown-up";
    EXPECT_TRUE(engine().device.openedUrls.empty());
    testing::passGate(engine(), drive);  // the gate keeps real time over the pause
    // Gives the dark layer time to fade out again. The alpha check at the end would fail straight
    // after the gate.
    run("wait 0.6");
    EXPECT_EQ(engine().time.timeScale, 1.0f);
    EXPECT_EQ(engine().settings.getInt("IsWeRated"), 1);
    EXPECT_EQ(engine().device.openedUrls.size(), 1u);
    EXPECT_FALSE(active("PopUpCanvas/RateUsPopUp"));
    EXPECT_FALSE(dim->image->raycastTarget);
    EXPECT_NEAR(dim->image->color.a, 0.0f, 1e-4f);
}

TEST_F(RateUs, DoesNothingAtAllOnceRated) {
    // Written before the call, so that ShowRateUs finds the rating already stored and starts
    // neither the card nor the darkening.
    engine().settings.setInt("IsWeRated", 1);
    rate->ShowRateUs();
    app->advance(1.0f);
    EXPECT_FALSE(active("PopUpCanvas/RateUsPopUp"));
    EXPECT_FALSE(dim->image->raycastTarget);
    EXPECT_EQ(dim->image->color.a, 0.0f);
    EXPECT_EQ(engine().time.timeScale, 1.0f);
}

TEST_F(RateUs, LaterBeforeTheDarkeningEndsLeavesTheGameRunning) {
    rate->ShowRateUs();
    // Later is pressed while the layer is still darkening, when the pause has not yet come. The
    // one-second wait would expose a darkening that ran on and set timeScale to 0 with no card
    // left to undo it.
    run("press PopUpCanvas/RateUsPopUp/LaterButton\nwait 1");
    EXPECT_EQ(engine().time.timeScale, 1.0f);
    // Later is not a rating: the setting stays 0, and only the rate path stores 1.
    EXPECT_EQ(engine().settings.getInt("IsWeRated"), 0);
    EXPECT_FALSE(active("PopUpCanvas/RateUsPopUp"));
    EXPECT_NEAR(dim->image->color.a, 0.0f, 1e-4f);
}

// One card at a time: the Back key leaves the rate-us card alone (no exit card on top of it, no
// pause left behind it), and the game runs at 1 whenever the cards are closed.
TEST_F(RateUs, TheBackKeyOpensNoCardOverItAndEveryCloseLeavesTheGameRunning) {
    rate->ShowRateUs();
    app->advance(0.6f);
    ASSERT_EQ(engine().time.timeScale, 0.0f);
    // The key is held while the game is paused, so this also shows that the pause does not let
    // Back slip through to the exit card.
    run("key back down\nwait 0.5");
    EXPECT_FALSE(active("PopUpCanvas/ExitPopBg"));
    EXPECT_TRUE(active("PopUpCanvas/RateUsPopUp"));
    run("key back up\npress PopUpCanvas/RateUsPopUp/LaterButton");
    EXPECT_EQ(engine().time.timeScale, 1.0f);

    // A press and release this time, so the exit card stays closed once No has been pressed.
    run("key back\nwait 0.2");
    EXPECT_TRUE(active("PopUpCanvas/ExitPopBg")) << "with the rate card closed, Back asks as usual";
    run("press PopUpCanvas/ExitPopBg/NoButton\nwait 0.5");
    EXPECT_EQ(engine().time.timeScale, 1.0f);
    EXPECT_FALSE(active("PopUpCanvas/ExitPopBg"));
    EXPECT_FALSE(active("PopUpCanvas/RateUsPopUp"));
    EXPECT_TRUE(menuButtonsShown());
}

// The rate-us moment of the second visit passes without the card while another card (or the
// gate) is open: never two cards, and the game keeps running.
class RateUsMomentUnder : public Menu, public ::testing::WithParamInterface<testing::NamedCase> {};
TEST_P(RateUsMomentUnder, AnOpenCardKeepsTheRateCardAway) {
    const std::string card = GetParam().name;
    startMenu();
    // The first short visit only makes the next load the second start, as the card never comes on
    // the first. The 2.5 s then let the bus park before a card is opened.
    run("wait 0.5\nload 1.MainScene\nwait 2.5");  // the second start; the card's moment is 5 s after the bus stops
    if (card == "Exit") run("press Canvas/ExitButton");
    if (card == "Privacy") run("press Canvas/PrivacyButton");
    // The gate and the parents' corner share one button: leaving the gate unanswered gives the
    // first case, passing it gives the second.
    if (card == "Gate" || card == "ParentsCorner") run("press Canvas/ParentsButton");
    if (card == "ParentsCorner") testing::passGate(engine(), drive);
    // Each of these two checks binds only for its own card. For any other name the left side is
    // already true, so the line passes without testing anything.
    EXPECT_TRUE(card != "Gate" || gate::busy());
    EXPECT_TRUE(card != "ParentsCorner" || active("PopUpCanvas/ParentsCorner/Corner"));
    // One second beyond the full delay, although part of it had already run when the card was
    // opened, so the moment has surely passed by the time of the checks.
    app->advance(MainScene::kRateUsDelay + 1.0f);
    EXPECT_FALSE(active("PopUpCanvas/RateUsPopUp"));
    EXPECT_EQ(engine().time.timeScale, 1.0f);
}
INSTANTIATE_TEST_SUITE_P(Cards, RateUsMomentUnder,
                         ::testing::Values(testing::NamedCase{"Exit"}, testing::NamedCase{"Privacy"}, testing::NamedCase{"Gate"},
                                           testing::NamedCase{"ParentsCorner"}),
                         testing::CaseName{});

}  // namespace
}  // namespace td
