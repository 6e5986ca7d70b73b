#pragma once

namespace td {
// The face wash at the basin and the bath.
void registerBath();
}  // namespace td
