// The wake-up scene on the game's own assets: the quiet first seconds, the alarm, the sheet and
// the way on to the bedroom.
#include <gtest/gtest.h>

#include "characters/character_selection_scene.h"
#include "flow_fixture.h"
#include "platform/anim/particles.h"
#include "platform/scene/scene.h"
#include "scenes/morning/bed_room_sleeping_scene.h"
#include "services/loading_scene.h"

namespace td {
namespace {

constexpr const char* kScene = "3.1.BedRoomSleepingScene";

class WakeUp : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start(kScene, "");
    }
    BedRoomSleepingScene& script() {
        auto* s = engine().scenes.current()->find("BedRoomSleepingScene")->script<BedRoomSleepingScene>();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    Object& clock() { return *script().alarmObject.get(); }
    Object& sheet() { return *script().badSheet.get(); }
    Object& hand() { return *script().indicator.get(); }
    int timesPlayed(const std::string& clip) {
        int n = 0;
        for (auto& p : engine().audio.played()) n += p.clip == clip;
        return n;
    }
    void expectNear(Vec3 a, Vec3 b, float within = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, within);
        EXPECT_NEAR(a.y, b.y, within);
    }
    static constexpr Vec3 kClock{4.7f, -1.2f, 0};
    static constexpr Vec3 kOnSheet{-3.0f, -1.1f, 0};  // well off the sheet's centre
    static std::string tap(Vec3 p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }
};

TEST_F(WakeUp, NothingReactsWhileTheChildSleepsThenTheAlarmRings) {
    run("wait 0.5\n" + tap(kClock) + "wait 2\n" + tap(kClock) + tap(kOnSheet) + "wait 1.2\n" + tap(kClock));
    EXPECT_FALSE(script().isAlarmDone) << "clock taps in the first 4 s do nothing";
    EXPECT_FALSE(clock().animator->enabled);
    EXPECT_FALSE(clock().collider->enabled);
    EXPECT_FALSE(hand().activeSelf());
    EXPECT_FALSE(script().stop);
    EXPECT_FLOAT_EQ(sheet().position().x, -1.3f);
    EXPECT_TRUE(particles::isPlaying(*script().SleepingPS.get()));
    EXPECT_EQ(timesPlayed("wakeup_line_1"), 1);
    EXPECT_EQ(timesPlayed("wakeup_line_3"), 0);

    run("wait 0.4");  // past 4 s: the alarm rings, the bird starts growing in
    EXPECT_TRUE(clock().animator->enabled);
    EXPECT_TRUE(clock().collider->enabled);
    EXPECT_EQ(clock().animator->state, "AlarmClockAnimation_Ringing");
    EXPECT_TRUE(engine().audio.isPlaying(*script().AlarmSound->audio));
    EXPECT_TRUE(hand().activeSelf());
    EXPECT_NEAR(hand().eulerAngles().z, 135.0f, 1e-3) << "the first hint keeps the hand as the scene turned it";
    EXPECT_EQ(timesPlayed("wakeup_line_2"), 0);
    run("wait 0.9");
    EXPECT_EQ(timesPlayed("wakeup_line_2"), 1);
    Object& bird = *script().bird.get();
    EXPECT_GT(bird.localScale.x, 0.05f);
    EXPECT_LT(bird.localScale.x, 0.5f);
    run("wait 6");
    EXPECT_FLOAT_EQ(bird.localScale.x, 1.0f);
}

TEST_F(WakeUp, TheClockThenTheSheetWakeTheChildAndLeadToTheBedroom) {
    run("wait 4.2\n" + tap(kOnSheet));
    EXPECT_FLOAT_EQ(sheet().position().x, -1.3f) << "the sheet waits for the alarm to stop";

    run(tap(kClock));
    BedRoomSleepingScene& s = script();
    EXPECT_TRUE(s.isAlarmDone);
    EXPECT_FALSE(s.stop);
    EXPECT_EQ(clock().animator->state, "AlarmClockAnimation_IDLE");
    EXPECT_TRUE(s.currentCharacterBlinkingEye->animator->enabled);
    EXPECT_FALSE(s.SleepingPS->particles->playing);
    EXPECT_EQ(timesPlayed("wakeup_line_3"), 1);
    EXPECT_EQ(timesPlayed("buttonClick"), 0) << "no sound for the tap itself";
    EXPECT_TRUE(hand().activeSelf());
    expectNear(hand().position(), {0.94f, -0.14f, 0}, 0.15f);  // a tick or two into its first tap
    EXPECT_NEAR(hand().eulerAngles().z, 108.27f, 1e-3);
    run("wait 0.6");
    EXPECT_FLOAT_EQ(s.AlarmSound->audio->volume, 0.0f);
    EXPECT_FLOAT_EQ(s.SnoozingSound->audio->volume, 0.0f);

    run(tap(kClock));  // read as a sheet tap, and it misses the sheet
    EXPECT_FALSE(s.stop);
    EXPECT_FLOAT_EQ(sheet().position().x, -1.3f);

    run(tap(kOnSheet));
    EXPECT_TRUE(s.stop);
    EXPECT_FALSE(hand().activeSelf());
    expectNear(s.hitPS->position(), kOnSheet);
    EXPECT_TRUE(s.hitPS->particles->playing);
    EXPECT_EQ(timesPlayed("hitPSEffect"), 1);
    EXPECT_EQ(timesPlayed("sheetWhoosh"), 1);
    bool cheered = false;
    for (auto& p : engine().audio.played()) cheered |= p.clip.rfind("cheer_", 0) == 0;
    EXPECT_TRUE(cheered);
    EXPECT_FALSE(BedRoomSleepingScene::isSleepingScenePlayed) << "the child wakes when the sheet is off";

    run("wait 2.1");
    EXPECT_FLOAT_EQ(sheet().position().x, BedRoomSleepingScene::kSheetGoneX);
    EXPECT_EQ(s.currentCharacter->animator->state, "Character_WakingUpAnimation");
    EXPECT_EQ(timesPlayed("yawn_good_morning"), 1);
    EXPECT_TRUE(BedRoomSleepingScene::isSleepingScenePlayed);
    EXPECT_TRUE(s.nextButton->activeSelf());

    run(tap({-5, -1.2f, 0}) + "press Canvas/nextButton\nwait 1");
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_EQ(LoadingScene::SceneNumber, 2);
}

class WakeUpChild : public WakeUp, public ::testing::WithParamInterface<int> {};

TEST_P(WakeUpChild, OnlyTheChosenChildSleepsInTheBed) {
    CharacterSelectionScene::selectedCharacterNumber = GetParam();
    run("load " + std::string(kScene) + "\nwait 0.1");
    BedRoomSleepingScene& s = script();
    ASSERT_EQ(s.arrayOfCharacters.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.arrayOfCharacters[static_cast<size_t>(i)]->activeSelf(), i == GetParam()) << i;
    EXPECT_EQ(s.currentCharacter.get(), s.arrayOfCharacters[static_cast<size_t>(GetParam())].get());
    ASSERT_TRUE(s.currentCharacterBlinkingEye);
    EXPECT_FALSE(s.currentCharacterBlinkingEye->animator->enabled);
}

INSTANTIATE_TEST_SUITE_P(EachChild, WakeUpChild, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace td
