// The grown-ups' way home from a gameplay scene (the toilet: any scene on the gameplay base has
// it): the corner button held for a second, and the Back key, both through a fade to the menu.
#include <gtest/gtest.h>

#include "game/grown_ups.h"
#include "platform/scene/object.h"
#include "services/home_button.h"
#include "services/screen_fader.h"
#include "support/game.h"

namespace td {
namespace {

constexpr const char* kScene = "3.2.1.ToiletScene";

class Home : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start(kScene, "");
        app->advance(1.0f);
        home = find("Canvas/homeButton");
        ASSERT_NE(home, nullptr);
    }
    Vec2 button() { return testing::widgetPoint(engine(), *home); }
    Object* home = nullptr;
};

TEST_F(Home, ATapOrAShortPressLeavesTheSceneAlone) {
    for (float press : {0.0f, 0.5f, 0.9f}) {
        drive.down(button());
        drive.wait(press);
        drive.up();
    }
    run("wait 2");
    EXPECT_EQ(scene(), kScene);
    EXPECT_EQ(home->script<HomeButton>()->held, 0.0f);
    EXPECT_EQ(find("Canvas/homeButton/Ring")->image->fillAmount, 0.0f);
}

TEST_F(Home, HeldForASecondItFadesToTheMenu) {
    drive.down(button());
    drive.wait(0.5f);
    EXPECT_NEAR(find("Canvas/homeButton/Ring")->image->fillAmount, 0.5f, 0.03f);
    engine().time.timeScale = 0;  // real time: a paused scene lets a grown-up out too
    drive.wait(0.55f);
    drive.up();
    EXPECT_EQ(ScreenFader::instance()->FadingDirection, 1);
    EXPECT_EQ(scene(), kScene) << "not before the screen is covered";
    EXPECT_GT(ticksUntilScene("1.MainScene", 60), 0);
}

TEST_F(Home, SlidingOffTheButtonLetsGo) {
    drive.down(button());
    drive.wait(0.5f);
    drive.move(0, 0);
    drive.wait(1.0f);
    drive.up();
    run("wait 1");
    EXPECT_EQ(scene(), kScene);
}

TEST_F(Home, TheBackKeyFadesToTheMenu) {
    run("key back");
    EXPECT_EQ(ScreenFader::instance()->FadingDirection, 1);
    EXPECT_EQ(scene(), kScene);
    EXPECT_GT(ticksUntilScene("1.MainScene", 60), 0);
}

}  // namespace
}  // namespace td
