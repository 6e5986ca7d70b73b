/*
 * Registers two scripts, each under a string spelled the same as its class.
 */
#include "scenes/school/register_school.h"

#include "scenes/school/bag_mini_game.h"
#include "scenes/school/line_match_game.h"

namespace td {

void registerSchool() {
    registerScript<MiniGame_6>("MiniGame_6");
    registerScript<bag_mini_game>("bag_mini_game");
}

}  // namespace td
