#pragma once

namespace td {
// The kitchen and the dish chains built so far: their scripts and statics.
void registerKitchen();
}  // namespace td
