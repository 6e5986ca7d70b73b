#include "services/register.h"

#include "services/background_music.h"
#include "services/dont_destroy.h"
#include "services/loading_scene.h"
#include "services/next_scene_buttons.h"
#include "services/pulse.h"
#include "services/screen_fader.h"
#include "services/sound_manager.h"

namespace td {

void registerServices() {
    registerScript<SoundManager>();
    registerScript<ScreenFader>();
    registerScript<DontDestroy>();
    registerScript<LoadingScene>();
    registerScript<GoToNextSceneWithLoadingScript>();
    registerScript<GoToNextSceneDirect>();
    registerScript<BackButtonScript>();
    registerScript<KeepBackgroundMusic>();
    registerScript<Pulse>();

    Statics::add(LoadingScene::SceneNumber);
    Statics::add(BackgroundMusic::BgMusic);
}

}  // namespace td
