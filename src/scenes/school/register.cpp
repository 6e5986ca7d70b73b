/*
 * Passes the script classes of the school's scenes and mini games to registerScript by type, and
 * enrols static values of some of them with Statics under the Day scope. It is one flat list run
 * by a single call, so a new school script is added here.
 */
#include "scenes/school/bag_mini_game.h"
#include "scenes/school/canteen_scene.h"
#include "scenes/school/canteen_side_view_scene.h"
#include "scenes/school/classroom_scene.h"
#include "scenes/school/library_scene.h"
#include "scenes/school/line_match_game.h"
#include "scenes/school/mini_game_1.h"
#include "scenes/school/mini_game_2.h"
#include "scenes/school/mini_game_3.h"
#include "scenes/school/mini_game_4.h"
#include "scenes/school/mini_game_5.h"
#include "scenes/school/mini_game_7.h"
#include "scenes/school/mini_game_8.h"
#include "scenes/school/mini_game_9.h"
#include "scenes/school/register.h"

#include "platform/scene/statics.h"

namespace td {

void registerSchool() {
    registerScript<MiniGame_6>();
    registerScript<bag_mini_game>();
    registerScript<ClassroomScene>();
    registerScript<MiniGame_1>();
    registerScript<MiniGame_2>();
    registerScript<MiniGame_3>();
    registerScript<MiniGame_4>();
    registerScript<CanteenScene>();
    registerScript<CanteenSideViewScene>();
    // Scope::Day ties these values to the day, the span that Statics::resetDay names when
    // ParentsCorner starts over.
    Statics::add(ClassroomScene::isAnyMiniGamePlayed, Statics::Scope::Day);
    Statics::add(MiniGame_2::count_press, Statics::Scope::Day);
    Statics::add(CanteenScene::isEatableSelected, Statics::Scope::Day);
    Statics::add(CanteenSideViewScene::selectedEatableNumber, Statics::Scope::Day);
    registerScript<LibraryScene>();
    registerScript<MiniGame_5>();
    registerScript<MiniGame_7>();
    registerScript<MiniGame_8>();
    registerScript<MiniGame_8_DotData>();
    registerScript<MiniGame_9>();
    // The basket carries a script of its own that reports touches to MiniGame_9, so the game needs
    // both classes registered.
    registerScript<MiniGame_9_bucket>();
    Statics::add(LibraryScene::isLibraryScenePlayed, Statics::Scope::Day);
}

}  // namespace td
