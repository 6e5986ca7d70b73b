// Every button clicks, once, and every next button bursts where it shows, on the game's own scenes:
// the menu and its pop-up, the resume card, the final scene and a gameplay scene's next button.
#include <gtest/gtest.h>

#include "platform/anim/particles.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

struct Press : testing::NamedCase {
    const char* scene;
    const char* before;  // script lines that bring the button on screen
    const char* button;
    bool burst;          // a next button: the scene's hit burst plays on it
};

class ButtonSound : public testing::FlowTest, public ::testing::WithParamInterface<Press> {};

TEST_P(ButtonSound, ClicksOnceAndANextButtonBurstsOnIt) {
    const Press& c = GetParam();
    start(c.scene, "");
    run(c.before);
    Object* button = find(c.button);
    ASSERT_NE(button, nullptr);
    button->setActive(true);  // a next button shows once its scene is done; here at once
    drive.forgetPlayed();
    drive.press(c.button);
    EXPECT_EQ(played("buttonClick"), 1);

    Object* hit = find("hitPS");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(particles::isPlaying(*hit), c.burst);
    if (c.burst) {
        Rect r;
        ASSERT_TRUE(widgetScreenRect(engine(), *button, r));
        const Vec2 on = screenToWorld(engine(), r.center());
        EXPECT_NEAR(hit->position().x, on.x, 1e-3);
        EXPECT_NEAR(hit->position().y, on.y, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, ButtonSound,
    ::testing::Values(Press{{"MenuPrivacy"}, "1.MainScene", "wait 0.5", "Canvas/PrivacyButton", false},
                      // The exit pop-up's buttons click on their own as well: still heard once.
                      Press{{"MenuExitNo"}, "1.MainScene", "wait 0.5\npress Canvas/ExitButton\nwait 0.2",
                            "PopUpCanvas/ExitPopBg/NoButton", false},
                      Press{{"ResumeGoOn"}, "1.1.SavedGameScene", "wait 0.7", "Canvas/mainPopUp/ResumeButton", true},
                      Press{{"ResumeNewDay"}, "1.1.SavedGameScene", "wait 0.7", "Canvas/mainPopUp/NewGameButton", false},
                      Press{{"FinalHome"}, "10.2.FinalScene", "wait 1.6", "Canvas/HomeButton", true},
                      Press{{"FinalRate"}, "10.2.FinalScene", "wait 1.6", "Canvas/RateButton", false},
                      Press{{"WakeUpNext"}, "3.1.BedRoomSleepingScene", "wait 0.2", "Canvas/nextButton", true}),
    testing::CaseName{});

}  // namespace
}  // namespace td
