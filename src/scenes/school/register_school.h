#pragma once

namespace td {
// Registers the classroom and library games.
void registerSchool();
}  // namespace td
