#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/backend/pixel_image.h"
#include "platform/scene/script.h"
#include "services/background_music.h"
#include "services/next_scene_buttons.h"
#include "services/loading_scene.h"
#include "services/scene_table.h"
#include "services/screen_fader.h"
#include "services/sound_manager.h"
#include "support/cases.h"
#include "support/files.h"
#include "support/game.h"
#include "support/log_capture.h"

namespace td {
namespace {

using testing::FlowTest;

struct TableCase {
    int number;
    const char* scene;  // null: no entry
    friend void PrintTo(const TableCase& c, std::ostream* os) { *os << "scene " << c.number; }
};
class SceneTable : public ::testing::TestWithParam<TableCase> {};
TEST_P(SceneTable, NamesTheScene) {
    const char* got = sceneNameForNumber(GetParam().number);
    if (!GetParam().scene) {
        EXPECT_EQ(got, nullptr);
    } else {
        ASSERT_NE(got, nullptr);
        EXPECT_STREQ(got, GetParam().scene);
    }
}
INSTANTIATE_TEST_SUITE_P(Numbers, SceneTable,
                         ::testing::Values(TableCase{0, "1.MainScene"}, TableCase{2, "3.0.BadroomScene"},
                                           TableCase{49, "9.0.PlaygroundScene"}, TableCase{52, "9.0.PlaygroundScene"},
                                           TableCase{53, "9.0.PlaygroundScene"}, TableCase{56, "school_bag mini game"},
                                           TableCase{100, "1.1.SavedGameScene"}, TableCase{58, nullptr},
                                           TableCase{99, nullptr}, TableCase{-1, nullptr}),
                         testing::CaseName{});

class LoadByNumber : public FlowTest, public ::testing::WithParamInterface<TableCase> {};
TEST_P(LoadByNumber, EndsInTheTableScene) {
    start("2.SelectionScene");
    LoadingScene::LoadScene(GetParam().number);
    app->tick();
    EXPECT_EQ(scene(), "LoadingScene");
    // 0.6 per second fills the bar in 100 ticks; the load follows on the next one.
    int ticks = ticksUntilScene(GetParam().scene);
    EXPECT_GE(ticks, 100);
    EXPECT_LE(ticks, 103);
}
INSTANTIATE_TEST_SUITE_P(Playground, LoadByNumber,
                         ::testing::Values(TableCase{49, "9.0.PlaygroundScene"}, TableCase{52, "9.0.PlaygroundScene"},
                                           TableCase{53, "9.0.PlaygroundScene"}, TableCase{100, "1.1.SavedGameScene"}),
                         testing::CaseName{});

TEST_F(FlowTest, LoadingTextShowsTheFirstStepAndEndsAtHundred) {
    start("LoadingScene");
    app->tick();
    Object* label = find("Canvas/percentageText");
    ASSERT_TRUE(label && label->text);
    EXPECT_EQ(label->text->text, "Loading: 1%");
    LoadingScene::SceneNumber = 58;  // no such scene: the screen stays on its full bar
    app->advance(3);
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_EQ(label->text->text, "Loading: 100%");
}

// A numbered scene this build does not have yet: the full bar stays in view (never a black
// screen) and the Back key takes the child to the menu.
TEST_F(FlowTest, AMissingSceneLeavesTheLoadingScreenInViewAndBackGoesHome) {
    start("LoadingScene");
    LoadingScene::SceneNumber = 8;  // in the table, not in this index
    app->advance(3);
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_EQ(engine().overlay.color.a, 0.0f);
    run("key back\nwait 1");
    EXPECT_EQ(scene(), "1.MainScene");
}

TEST_F(FlowTest, ALongFrameFillsTheBarAndLoadsOnceOnTheNextFrame) {
    start("LoadingScene");  // a new app starts from program-start statics
    LoadingScene::SceneNumber = 4;
    app->tick();
    engine().tick(2.5f);  // longer than the whole fill
    Object* bar = find("Canvas/LoadingBar");
    ASSERT_TRUE(bar && bar->image);
    EXPECT_EQ(bar->image->fillAmount, 1.0f);
    EXPECT_EQ(scene(), "LoadingScene");
    app->tick();
    EXPECT_EQ(scene(), "3.2.0.WashroomScene");
    app->advance(1);
    EXPECT_EQ(loads("3.2.0.WashroomScene"), 1);
}

class NextButtonAtSpeed : public FlowTest, public ::testing::WithParamInterface<float> {};
TEST_P(NextButtonAtSpeed, WaitsTheFadeInRealTimeAndEndsCovered) {
    start("2.SelectionScene");
    app->advance(0.1f);  // the cover has only begun to lift
    engine().time.timeScale = GetParam();
    run("press Canvas/nextButton");
    // The click came on the last tick of "press"; 0.8 s of real time is 48 ticks.
    int ticks = ticksUntilScene("LoadingScene", 200);
    EXPECT_EQ(ticks, 48);
    EXPECT_EQ(engine().overlay.color.a, 1.0f);
}
INSTANTIATE_TEST_SUITE_P(Speeds, NextButtonAtSpeed, ::testing::Values(0.0f, 1.0f, 3.0f), testing::CaseName{});

TEST_F(FlowTest, NextButtonPressedTwiceLoadsOneScene) {
    start("2.SelectionScene");
    run("press Canvas/directButton\npress Canvas/directButton\nwait 1.5");
    EXPECT_EQ(scene(), "2.SelectionScene");
    auto& h = engine().scenes.history();
    EXPECT_EQ(h.size(), 2u);  // the first load and one change
}

TEST_F(FlowTest, FaderUncoversInAboutSixTenthsOfASecond) {
    start("2.SelectionScene");
    app->tick();
    EXPECT_GT(engine().overlay.color.a, 0.9f);
    app->advance(0.55f);
    EXPECT_GT(engine().overlay.color.a, 0.0f);
    app->advance(0.1f);
    EXPECT_EQ(engine().overlay.color.a, 0.0f);
}

TEST_F(FlowTest, BackKeyFadesOutThenLoadsItsScene) {
    start("2.SelectionScene");
    app->advance(1);
    run("key back\nkey back");
    EXPECT_EQ(ScreenFader::instance()->FadingDirection, 1);
    EXPECT_EQ(ticksUntilScene("1.MainScene"), 47) << "the fade time in real time, counted from the first press";
    app->advance(1);
    EXPECT_EQ(loads("1.MainScene"), 1);
}

TEST_F(FlowTest, UnknownSceneNameIsReportedAndTheGameStays) {
    start("2.SelectionScene");
    EXPECT_FALSE(engine().scenes.load("no such scene"));
    app->tick();
    EXPECT_EQ(scene(), "2.SelectionScene");
}

// A direct load or the Back key towards a scene that is not in the build, or that will not load,
// must never leave the cover on: the log says so and the child stays in the scene, which still
// works (the same way out goes through once it names a scene that is there).
struct MissingCase : testing::NamedCase {
    bool back;           // the Back key; else the direct next button
    const char* target;  // what the way out names
};
class WayOutToAMissingScene : public FlowTest, public ::testing::WithParamInterface<MissingCase> {
protected:
    // The flow fixture plus "broken stage": in the index, but its file names a script no build has.
    std::string flowWithABrokenScene() {
        namespace fs = std::filesystem;
        fs::copy(testing::fixturePath("flow"), assets.path(), fs::copy_options::recursive);
        std::ofstream(assets / "scenes/broken_stage.json")
            << R"({"camera": {"size": 5}, "objects": [{"name": "Broken", "scripts": [{"class": "NoSuchScriptInAnyBuild"}]}]})";
        std::ifstream in(assets / "scenes/index.json");
        auto index = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
        index["scenes"]["broken stage"] = "broken_stage.json";
        std::ofstream(assets / "scenes/index.json") << index.dump(2);
        return assets.string();
    }
    testing::TempDir assets{"assets"};
};
TEST_P(WayOutToAMissingScene, UncoversStaysAndWorksAgain) {
    const MissingCase& c = GetParam();
    testing::LogCapture logged;
    start("2.SelectionScene", flowWithABrokenScene());
    app->advance(1);
    auto* direct = script<GoToNextSceneDirect>("Canvas/directButton");
    auto* back = script<BackButtonScript>("Back");
    ASSERT_TRUE(direct && back);
    (c.back ? back->goToSceneName : direct->sceneName) = c.target;
    const std::string way = c.back ? "key back" : "press Canvas/directButton";

    run(way + "\nwait 0.9");
    EXPECT_EQ(scene(), "2.SelectionScene");
    EXPECT_TRUE(logged.mentions(std::string("cannot load scene \"") + c.target + "\"")) << "the log says which";
    EXPECT_TRUE(logged.mentions("staying on \"2.SelectionScene\""));
    EXPECT_EQ(ScreenFader::instance()->FadingDirection, -1);
    app->advance(0.7f);
    EXPECT_EQ(engine().overlay.color.a, 0.0f) << "the scene is in view again";

    (c.back ? back->goToSceneName : direct->sceneName) = "3.2.0.WashroomScene";
    run(way);
    EXPECT_GT(ticksUntilScene("3.2.0.WashroomScene", 60), 0);
}
INSTANTIATE_TEST_SUITE_P(Ways, WayOutToAMissingScene,
                         ::testing::Values(MissingCase{{"DirectToAName"}, false, "no such scene"},
                                           MissingCase{{"DirectToABrokenFile"}, false, "broken stage"},
                                           MissingCase{{"BackToAName"}, true, "no such scene"},
                                           MissingCase{{"BackToABrokenFile"}, true, "broken stage"}),
                         testing::CaseName{});

TEST_F(FlowTest, ReturningToTheMenuKeepsOneMusicObjectAndRestartsIt) {
    start("1.MainScene");
    app->advance(0.5f);
    run("load 2.SelectionScene\nwait 0.2\nload 1.MainScene\nwait 0.2");
    int music = 0, kept = 0;
    for (auto& c : engine().scenes.kept().root().children()) {
        music += c->name == "BgMusic";
        kept += c->name == "Kept";
    }
    EXPECT_EQ(music, 1);
    EXPECT_EQ(kept, 2);  // the marker has no guard against copies
    ASSERT_TRUE(BackgroundMusic::BgMusic);
    EXPECT_EQ(BackgroundMusic::BgMusic->scene(), &engine().scenes.kept());
    EXPECT_EQ(played("BgMusic"), 1) << "counted since the script began: the return restarted the tune once";
    EXPECT_TRUE(engine().audio.isPlaying(*BackgroundMusic::BgMusic->audio));
}

TEST_F(FlowTest, LoopChannelRestartsAndStopsQuietly) {
    start("2.SelectionScene");
    app->tick();
    SoundManager* sm = SoundManager::instance();
    ASSERT_NE(sm, nullptr);
    sm->StopLoop();  // nothing playing: nothing happens
    EXPECT_FALSE(sm->IsLoopPlaying());
    sm->PlayLoop(sm->hitPSEffect);
    sm->PlayLoop(sm->hitPSEffect);
    EXPECT_TRUE(sm->IsLoopPlaying());
    sm->PlayEffect(AudioClip{});  // ignored
    size_t before = engine().audio.played().size();
    sm->StopLoop();
    EXPECT_FALSE(sm->IsLoopPlaying());
    EXPECT_EQ(engine().audio.played().size(), before);
}

// The software renderer behind screenshots once wrapped the wide background's right side and
// could crash at full HD; the right edge must show the drawing's own sky and grass.
TEST_F(FlowTest, LoadingScreenPicturesWholeAtFullHd) {
    start("LoadingScene", "flow", 1920, 1080);
    app->advance(1.0f);
    testing::TempDir dir("shot");
    std::filesystem::create_directories(dir.path());
    std::string file = (dir / "loading_fullhd.png").string();
    ASSERT_TRUE(app->screenshot(file));
    PixelImage img;
    std::string error;
    ASSERT_TRUE(readImageFile(file, img, error)) << error;
    ASSERT_EQ(img.width, 1920);
    Color sky = img.at(1900, 20), grass = img.at(1900, 800);
    EXPECT_GT(sky.b, sky.r) << "sky blue at the top right";
    EXPECT_GT(grass.g, grass.b) << "grass at the right";
}

}  // namespace
}  // namespace td
