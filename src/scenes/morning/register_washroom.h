#pragma once

namespace td {
// The washroom hub, the toilet and their statics.
void registerWashroom();
}  // namespace td
