/*
 * Registers the shell's scripts by type alone, with no name passed, and then one static of the
 * menu. Nothing here finds classes by itself, so a new shell script needs its own line.
 */
#include "scenes/shell/register.h"

#include "scenes/shell/final/final_scene.h"
#include "scenes/shell/menu/exit_pop_up.h"
#include "scenes/shell/menu/main_scene.h"
#include "scenes/shell/menu/parents_corner.h"
#include "scenes/shell/menu/privacy_policy.h"
#include "scenes/shell/menu/rate_us_script.h"
#include "scenes/shell/resume/saved_game_scene.h"

namespace td {

void registerShellScenes() {
    registerScript<MainScene>();
    registerScript<PrivacyPolicy>();
    registerScript<ExitPopUp>();
    registerScript<RateUsScript>();
    registerScript<ParentsCorner>();
    registerScript<SavedGameScene>();
    registerScript<FinalScene>();

    Statics::add(MainScene::menuStarts);
}

}  // namespace td
