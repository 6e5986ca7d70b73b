#include "scenes/school/register_school.h"

#include "scenes/school/line_match_game.h"

namespace td {

void registerSchool() { registerScript<MiniGame_6>("MiniGame_6"); }

}  // namespace td
