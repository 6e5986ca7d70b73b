#pragma once

namespace td {
// The playground after lunch: the hub and its four rides, and the hub's flag.
void registerPlayground();
}  // namespace td
