#pragma once

namespace td {
// The bus at its stops, the road trips and the bus puzzle.
void registerBus();
}  // namespace td
