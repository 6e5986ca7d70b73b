#pragma once

namespace td {
// The school's scenes and the school-bag game.
void registerSchool();
}  // namespace td
