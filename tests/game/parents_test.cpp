// The grown-ups' corner on the real menu: behind the gate, its switches taking effect at once and
// after a restart, and start over forgetting the child, the outfit and the day.
#include <gtest/gtest.h>

#include <map>

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "game/grown_ups.h"
#include "platform/scene/object.h"
#include "scenes/shell/menu/parents_corner.h"
#include "services/background_music.h"
#include "services/promo/server_icon_ad.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// Drives the corner with scripted presses and checks each switch twice over: the stored setting,
// and what it does to the picture, the sounds or the promo service. startMenu() may be called
// again within a test, and whatever still holds then has come through a restart. openCorner()
// needs the menu up and goes through the gate with the shared test helper. Sounds are judged by
// volume, either from the log of plays or from the music's live channel.
class Parents : public testing::FlowTest {
protected:
    // The menu, restarted on the same data folder when called again (a new run of the game).
    void startMenu() {
        // The old app goes before the new one starts, so that two never share the data folder.
        app.reset();
        start("1.MainScene", "");
        // The restart test reads the welcome line's volume right after this, so the wait has to
        // reach past the start of that line.
        app->advance(2.5f);
    }
    void openCorner() {
        run("press Canvas/ParentsButton");
        ASSERT_FALSE(corner()->activeInHierarchy()) << "not before the gate";
        testing::passGate(engine(), drive);
        ASSERT_TRUE(corner()->activeInHierarchy());
    }
    Object* corner() { return find("PopUpCanvas/ParentsCorner/Corner"); }
    std::string switchImage(const std::string& name) { return find("PopUpCanvas/ParentsCorner/Corner/Panel/" + name)->image->sprite; }
    // The volume the last play of `clip` started at.
    float lastVolume(const std::string& clip) {
        // Later plays overwrite earlier ones, so volumes 1 and then 0 give 0. A clip that never
        // played leaves -1, which fails both the "silent" and the "audible" check.
        float v = -1;
        for (auto& p : engine().audio.played())
            if (p.clip == clip) v = p.volume;
        return v;
    }
    // Reads the volume of the running channel, since a switch has to change a tune that is already
    // playing. With another backend or no music object the result is -1, which passes for neither
    // silence nor sound.
    float musicVolumeNow() {
        auto* silent = dynamic_cast<SilentAudioBackend*>(engine().audio.backend());
        Object* music = BackgroundMusic::BgMusic.get();
        return silent && music ? silent->volumeOf(music->audio->channel) : -1;
    }
};

TEST_F(Parents, OpensBehindTheGateAndHidesTheMenuWhileItShows) {
    startMenu();
    openCorner();
    EXPECT_FALSE(find("Canvas/PlayButton")->activeInHierarchy());
    run("key back down\nwait 0.3\nkey back up");
    EXPECT_FALSE(find("PopUpCanvas/ExitPopBg")->activeInHierarchy()) << "the exit card waits while the corner shows";
    run("press PopUpCanvas/ParentsCorner/Corner/Panel/CloseButton");
    EXPECT_FALSE(corner()->activeInHierarchy());
    EXPECT_TRUE(find("Canvas/PlayButton")->activeInHierarchy());
}

// One row per switch. After a restart its clip must be silent while the clips of the other two
// rows still sound.
struct SoundSwitch {
    const char* name;
    const char* button;  // the switch in the corner
    const char* key;     // its settings key
    const char* clip;    // the one of the menu's voice, click and music that it silences
};

// Parents already brings the test base class, so only the parameter interface is added to it.
class SoundSwitches : public Parents, public ::testing::WithParamInterface<SoundSwitch> {};

TEST_P(SoundSwitches, TakeEffectAtOnceAndSurviveARestart) {
    const SoundSwitch& c = GetParam();
    startMenu();
    openCorner();
    run(std::string("press PopUpCanvas/ParentsCorner/Corner/Panel/") + c.button);
    EXPECT_EQ(engine().settings.getInt(c.key), 0);
    EXPECT_EQ(switchImage(c.button), "art/parents/switch_off.svg");
    // Only the music keeps playing while its switch is thrown; the other two are judged by their
    // next play.
    if (std::string(c.key) == "musicOn") {
        EXPECT_EQ(musicVolumeNow(), 0.0f) << "the tune playing now goes quiet";
    }

    // The next run: the menu's music, its welcome line and a click all play by the switches.
    startMenu();
    std::map<std::string, float> volumes{{"BgMusic", lastVolume("BgMusic")}, {"welcome", lastVolume("welcome")}};
    run("press Canvas/ParentsButton");  // a click
    volumes["buttonClick"] = lastVolume("buttonClick");
    // In the Music row, for instance, BgMusic must have started at 0 while welcome and buttonClick
    // are above 0.
    for (auto& [clip, volume] : volumes) {
        if (clip == c.clip) EXPECT_EQ(volume, 0.0f) << clip;
        else EXPECT_GT(volume, 0.0f) << clip;
    }
    // The press that made the click also asked for the corner, so the gate is waiting here.
    testing::passGate(engine(), drive);
    EXPECT_EQ(switchImage(c.button), "art/parents/switch_off.svg");
    run(std::string("press PopUpCanvas/ParentsCorner/Corner/Panel/") + c.button);
    EXPECT_EQ(engine().settings.getInt(c.key), 1);
    if (std::string(c.key) == "musicOn") {
        // Switching on again has to bring the tune back without another restart.
        EXPECT_GT(musicVolumeNow(), 0.0f);
    }
}

// The last argument names each case after its row, as in "Voice", so a failure tells which switch
// broke.
INSTANTIATE_TEST_SUITE_P(Corner, SoundSwitches,
                         ::testing::Values(SoundSwitch{"Voice", "VoiceSwitch", "voiceOn", "welcome"},
                                           SoundSwitch{"Effects", "EffectsSwitch", "effectsOn", "buttonClick"},
                                           SoundSwitch{"Music", "MusicSwitch", "musicOn", "BgMusic"}),
                         [](const ::testing::TestParamInfo<SoundSwitch>& i) { return std::string(i.param.name); });

TEST_F(Parents, OtherAppsOffRemovesTheIconsAndEveryRequest) {
    startMenu();
    ASSERT_NE(ServerIconAD::serverAdInstance(), nullptr);
    openCorner();
    run("press PopUpCanvas/ParentsCorner/Corner/Panel/AppsSwitch\npress PopUpCanvas/ParentsCorner/Corner/Panel/CloseButton");
    EXPECT_EQ(engine().settings.getInt(ServerIconAD::kShowKey), 0);
    EXPECT_FALSE(find("IconCanvas")->canvas->enabled);
    // In the running game the service object remains but is no longer live; only the next start
    // leaves it out altogether.
    EXPECT_FALSE(ServerIconAD::serverAdInstance()->live());

    startMenu();
    EXPECT_EQ(ServerIconAD::serverAdInstance(), nullptr) << "no service, so not a single request";
    openCorner();
    run("press PopUpCanvas/ParentsCorner/Corner/Panel/AppsSwitch\npress PopUpCanvas/ParentsCorner/Corner/Panel/CloseButton");
    ASSERT_NE(ServerIconAD::serverAdInstance(), nullptr) << "switched on again: the service starts now";
    // One tick lets the icon canvas follow the service that has just started.
    app->tick();
    EXPECT_TRUE(find("IconCanvas")->canvas->enabled);
}

// A flag of the school day, as the scenes of the day register theirs.
Static<bool> dayFlag{"ParentsTest.dayFlag"};

TEST_F(Parents, StartOverForgetsTheChildOutfitAndDayAfterAConfirm) {
    // The registration outlasts the test, so a repeated run must not add the flag a second time.
    if (!Statics::has(dayFlag.name())) Statics::add(dayFlag, Statics::Scope::Day);
    startMenu();
    // Each key gets a value first; otherwise its absence at the end would prove nothing.
    for (const std::string& key : ParentsCorner::progressKeys()) engine().settings.setInt(key, 2);
    engine().settings.setInt("IsWeRated", 1);
    CharacterSelectionScene::selectedCharacterNumber = 2;
    CharacterManager::selectedShirtNumber = 3;
    dayFlag = true;
    openCorner();
    // Answering no comes first, to show that the button alone forgets nothing before the confirm.
    run("press PopUpCanvas/ParentsCorner/Corner/Panel/StartOverButton\npress PopUpCanvas/ParentsCorner/Confirm/Panel/NoButton");
    EXPECT_EQ(engine().settings.getInt("selectedCharacterNumber"), 2) << "kept: the grown-up said no";

    run("press PopUpCanvas/ParentsCorner/Corner/Panel/StartOverButton\npress PopUpCanvas/ParentsCorner/Confirm/Panel/YesButton");
    for (const std::string& key : ParentsCorner::progressKeys()) EXPECT_FALSE(engine().settings.has(key)) << key;
    EXPECT_EQ(engine().settings.getInt("IsWeRated"), 1) << "not progress";
    EXPECT_EQ(CharacterSelectionScene::selectedCharacterNumber, 0);
    // -1 means no shirt chosen, because 0 is already the first garment. The character number goes
    // back to 0 instead.
    EXPECT_EQ(CharacterManager::selectedShirtNumber, -1);
    EXPECT_FALSE(dayFlag);
    EXPECT_TRUE(find("PopUpCanvas/ParentsCorner/Corner/Panel/StartedOver")->activeInHierarchy());
}

TEST_F(Parents, ThePrivacyPageOpensFromTheCornerWithoutASecondGate) {
    startMenu();
    openCorner();
    run("press PopUpCanvas/ParentsCorner/Corner/Panel/PrivacyButton");
    // An assert, because the next line reads entry 0. Exactly one address also shows that a single
    // press opened the page.
    ASSERT_EQ(engine().device.openedUrls.size(), 1u);
    EXPECT_EQ(engine().device.openedUrls[0], "https://tinyday.example/privacy");
}

}  // namespace
}  // namespace td
