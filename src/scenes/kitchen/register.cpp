/*
 * Registers the kitchen's script classes by type, then hands two KitchenScene statics to Statics.
 * registerScript() gets nothing but the class, so a class must be complete here, which is why the
 * stage headers are included. A new stage of a dish needs both its include and its own line below,
 * since one stage's line does not cover the next.
 */
#include "scenes/kitchen/register.h"

#include "scenes/kitchen/donut_making_scene_1.h"
#include "scenes/kitchen/donut_making_scene_2.h"
#include "scenes/kitchen/donut_making_scene_3.h"
#include "scenes/kitchen/donut_making_scene_4.h"
#include "scenes/kitchen/donut_making_scene_5.h"
#include "scenes/kitchen/fries_making_scene_1.h"
#include "scenes/kitchen/fries_making_scene_2.h"
#include "scenes/kitchen/fries_making_scene_3.h"
#include "scenes/kitchen/fries_making_scene_4.h"
#include "scenes/kitchen/kitchen_scene.h"
#include "scenes/kitchen/milk_shake_making_scene_1.h"
#include "scenes/kitchen/milk_shake_making_scene_2.h"
#include "scenes/kitchen/milk_shake_making_scene_3.h"
#include "scenes/kitchen/noodles_making_scene_1.h"
#include "scenes/kitchen/noodles_making_scene_2.h"
#include "scenes/kitchen/noodles_making_scene_3.h"
#include "scenes/kitchen/noodles_making_scene_4.h"
#include "scenes/kitchen/noodles_making_scene_5.h"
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
    // The kitchen itself comes first, followed by the stages grouped by dish and in playing order
    // within a dish.
    registerScript<KitchenScene>();
    registerScript<SandwichMakingScene_1>();
    registerScript<SandwichMakingScene_2>();
    registerScript<SandwichMakingScene_3>();
    registerScript<SandwichMakingScene_4>();
    registerScript<OmeletMakingScene_1>();
    registerScript<OmeletMakingScene_2>();
    registerScript<OmeletMakingScene_3>();
    registerScript<OmeletMakingScene_4>();
    registerScript<DonutMakingScene_1>();
    registerScript<DonutMakingScene_2>();
    registerScript<DonutMakingScene_3>();
    registerScript<DonutMakingScene_4>();
    registerScript<DonutMakingScene_5>();
    // A second script beside the fifth donut stage. It has no include named after it, so its
    // declaration arrives through one of the headers above.
    registerScript<DonutMakingScene_5_Collider>();
    registerScript<MilkShakeMakingScene_1>();
    registerScript<MilkShakeMakingScene_2>();
    registerScript<MilkShakeMakingScene_3>();
    registerScript<FriesMakingScene_1>();
    registerScript<FriesMakingScene_2>();
    registerScript<FriesMakingScene_3>();
    registerScript<FriesMakingScene_4>();
    registerScript<NoodlesMakingScene_1>();
    registerScript<NoodlesMakingScene_2>();
    registerScript<NoodlesMakingScene_3>();
    registerScript<NoodlesMakingScene_4>();
    registerScript<NoodlesMakingScene_5>();

    // Static members outlive any one KitchenScene object, so a newly made scene would still see
    // the earlier menu choice. Both are listed under the same Day scope, which keeps the flag and
    // the number it goes with on the same terms.
    Statics::add(KitchenScene::isMenuSelected, Statics::Scope::Day);
    Statics::add(KitchenScene::selectedMenuItemNumber, Statics::Scope::Day);
}

}  // namespace td
