#include "scenes/kitchen/register.h"

#include "scenes/kitchen/fries_making_scene_1.h"
#include "scenes/kitchen/fries_making_scene_2.h"
#include "scenes/kitchen/fries_making_scene_3.h"
#include "scenes/kitchen/fries_making_scene_4.h"
#include "scenes/kitchen/kitchen_scene.h"
#include "scenes/kitchen/omelet_making_scene_1.h"
#include "scenes/kitchen/omelet_making_scene_2.h"
#include "scenes/kitchen/omelet_making_scene_3.h"
#include "scenes/kitchen/omelet_making_scene_4.h"
#include "scenes/kitchen/sandwich_making_scene_1.h"
#include "scenes/kitchen/sandwich_making_scene_2.h"
#include "scenes/kitchen/sandwich_making_scene_3.h"
#include "scenes/kitchen/sandwich_making_scene_4.h"

namespace td {

void registerKitchen() {
    registerScript<KitchenScene>();
    registerScript<SandwichMakingScene_1>();
    registerScript<SandwichMakingScene_2>();
    registerScript<SandwichMakingScene_3>();
    registerScript<SandwichMakingScene_4>();
    registerScript<OmeletMakingScene_1>();
    registerScript<OmeletMakingScene_2>();
    registerScript<OmeletMakingScene_3>();
    registerScript<OmeletMakingScene_4>();
    registerScript<FriesMakingScene_1>();
    registerScript<FriesMakingScene_2>();
    registerScript<FriesMakingScene_3>();
    registerScript<FriesMakingScene_4>();

    Statics::add(KitchenScene::isMenuSelected, Statics::Scope::Day);
    Statics::add(KitchenScene::selectedMenuItemNumber, Statics::Scope::Day);
}

}  // namespace td
