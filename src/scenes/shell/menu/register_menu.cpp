/*
 * Enters the menu's scripts and then their statics in the engine's registries under text names.
 * The compiler cannot check these strings against the classes, so renaming a class or a static
 * means looking at its string here too.
 */
#include "scenes/shell/menu/register_menu.h"

#include "platform/scene/statics.h"
#include "scenes/shell/menu/exit_pop_up.h"
#include "scenes/shell/menu/main_scene.h"
#include "scenes/shell/menu/privacy_policy.h"
#include "scenes/shell/menu/rate_us_script.h"

namespace td {

void registerMenu() {
    registerScript<MainScene>("MainScene");
    registerScript<PrivacyPolicy>("PrivacyPolicy");
    registerScript<ExitPopUp>("ExitPopUp");
    registerScript<RateUsScript>("RateUsScript");

    // MainScene.BgMusic is the kept music object, registered with BackgroundMusic.
    Statics::add("MainScene.instance", &MainScene::instanceObject);
    // Passed by address, so the registry refers to the static itself and not to its value at
    // registration.
    Statics::add("MainScene.menuStarts", &MainScene::menuStarts);
    Statics::add("PrivacyPolicy.instance", &PrivacyPolicy::instanceObject);
    Statics::add("RateUsScript.instance", &RateUsScript::instanceObject);
}

}  // namespace td
