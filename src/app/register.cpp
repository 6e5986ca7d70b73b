#include "app/register.h"

#include "characters/register_characters.h"
#include "interaction/register_interaction.h"
#include "scenes/school/register_school.h"
#include "platform/scene/statics.h"
#include "scenes/morning/register_morning.h"
#include "scenes/shell/final/register_final.h"
#include "scenes/morning/register_bath.h"
#include "scenes/morning/register_washroom.h"
#include "scenes/morning/register_bedroom.h"
#include "services/background_music.h"
#include "services/dont_destroy.h"
#include "services/loading_scene.h"
#include "scenes/shell/menu/register_menu.h"
#include "services/next_scene_buttons.h"
#include "services/pulse.h"
#include "scenes/shell/resume/saved_game_scene.h"
#include "services/screen_fader.h"
#include "services/sound_manager.h"

namespace td {

void registerGame() {
    static bool done = false;
    if (done) return;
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
