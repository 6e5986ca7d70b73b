#include "scenes/morning/register_bedroom.h"

#include "platform/scene/statics.h"
#include "scenes/morning/bedroom_scene.h"
#include "scenes/morning/dress_up.h"

namespace td {
namespace {
// Stand-ins for the wake-up's and washroom's flags, for builds where those scenes are not in yet.
// Whichever registers the real static, before or after us, is the one that counts.
bool fallbackSleepingScenePlayed = false;
bool fallbackBathSceneCompleted = false;
}  // namespace

void registerBedroom() {
    registerScript<BedroomScene>("BedroomScene");
    registerScript<DressUp>("DressUp");
    Statics::add("BedroomScene.instance", &BedroomScene::instanceObject);
    Statics::add("BedroomScene.currentBagNumber", &BedroomScene::currentBagNumber);
    Statics::add("BedroomScene.isBagPackDone", &BedroomScene::isBagPackDone);
    Statics::add("BedroomScene.isClothesChangeSelected", &BedroomScene::isClothesChangeSelected);
    Statics::add("DressUp.isBagPackDone", &DressUp::isBagPackDone);
    if (!Statics::has(morning::kSleepingScenePlayed)) Statics::add(morning::kSleepingScenePlayed, &fallbackSleepingScenePlayed);
    if (!Statics::has(morning::kBathSceneCompleted)) Statics::add(morning::kBathSceneCompleted, &fallbackBathSceneCompleted);
}

}  // namespace td
