/*
 * Registers the game's scripts and statics once per run. The shared scripts and the static
 * variables are entered here directly, and each area of the game then adds its own through its
 * register function.
 */
#include "shell/register.h"

#include "characters/register_characters.h"
#include "interaction/register_interaction.h"
#include "scenes/school/register_school.h"
#include "platform/scene/statics.h"
#include "scenes/morning/register_morning.h"
#include "shell/final/register_final.h"
#include "scenes/morning/register_bath.h"
#include "scenes/morning/register_washroom.h"
#include "scenes/morning/register_bedroom.h"
#include "shell/background_music.h"
#include "shell/dont_destroy.h"
#include "shell/loading_scene.h"
#include "shell/menu/register_menu.h"
#include "shell/next_scene_buttons.h"
#include "shell/pulse.h"
#include "shell/resume/saved_game_scene.h"
#include "shell/screen_fader.h"
#include "shell/sound_manager.h"

namespace td {

void registerGame() {
    static bool done = false;
    if (done) return;
    // Set before the work begins, so a repeated call, even one made during registration, returns
    // without entering anything twice.
    done = true;

    registerScript<SoundManager>("SoundManager");
    registerScript<ScreenFader>("ScreenFader");
    registerScript<DontDestroy>("DontDestroy");
    registerScript<LoadingScene>("LoadingScene");
    registerScript<GoToNextSceneWithLoadingScript>("GoToNextSceneWithLoadingScript");
    registerScript<GoToNextSceneDirect>("GoToNextSceneDirect");
    registerScript<BackButtonScript>("BackButtonScript");
    registerScript<KeepBackgroundMusic>("KeepBackgroundMusic");
    registerScript<Pulse>("Pulse");

    // Each static is entered as a text name with the variable's address, so the name need not
    // match the class: "MainScene.BgMusic" stands for BackgroundMusic::BgMusic. The variables are
    // static members, so their addresses hold for the whole run.
    Statics::add("LoadingScene.SceneNumber", &LoadingScene::SceneNumber);
    Statics::add("SoundManager.instance", &SoundManager::instanceObject);
    Statics::add("ScreenFader.instance", &ScreenFader::instanceObject);
    Statics::add("MainScene.BgMusic", &BackgroundMusic::BgMusic);

    registerCharacters();
    registerInteraction();
    registerSchool();
    registerResume();
    registerMenu();
    registerMorning();
    registerFinal();
    registerWashroom();
    registerBedroom();
    registerBath();
}

}  // namespace td
