#include "scenes/school/register.h"

#include "scenes/school/bag_mini_game.h"
#include "scenes/school/line_match_game.h"

namespace td {

void registerSchool() {
    registerScript<MiniGame_6>();
    registerScript<bag_mini_game>();
}

}  // namespace td
