/*
 * Registers the script types of the services and then the static variables they share. It keeps no
 * note of having run, so a second call would repeat every registration.
 */
#include "services/register.h"

#include "services/background_music.h"
#include "services/dont_destroy.h"
#include "services/gate/parental_gate.h"
#include "services/home_button.h"
#include "services/loading_scene.h"
#include "services/next_scene_buttons.h"
#include "services/promo/server_icon_ad.h"
#include "services/promo/ts_icon_ads.h"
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
    registerScript<ParentalGate>();
    registerScript<HomeButton>();
    registerScript<ServerIconAD>();
    registerScript<TSIconAds>();
    registerScript<ScaleIcons>();

    // Statics are readable by name as text, which is how the sound service learns the chosen child
    // without including the class that holds it.
    Statics::add(LoadingScene::SceneNumber);
    Statics::add(BackgroundMusic::BgMusic);
    Statics::add(ServerIconAD::listOverride);
}

}  // namespace td
