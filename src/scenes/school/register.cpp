#include "scenes/school/register.h"

#include "platform/scene/statics.h"
#include "scenes/school/bag_mini_game.h"
#include "scenes/school/library_scene.h"
#include "scenes/school/line_match_game.h"
#include "scenes/school/mini_game_5.h"
#include "scenes/school/mini_game_7.h"
#include "scenes/school/mini_game_8.h"
#include "scenes/school/mini_game_9.h"

namespace td {

void registerSchool() {
    registerScript<MiniGame_6>();
    registerScript<bag_mini_game>();
    registerScript<LibraryScene>();
    registerScript<MiniGame_5>();
    registerScript<MiniGame_7>();
    registerScript<MiniGame_8>();
    registerScript<MiniGame_8_DotData>();
    registerScript<MiniGame_9>();
    registerScript<MiniGame_9_bucket>();
    Statics::add(LibraryScene::isLibraryScenePlayed, Statics::Scope::Day);
}

}  // namespace td
