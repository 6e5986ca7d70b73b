#pragma once

namespace td {
// The morning's scenes, from the wake-up to the dress-up corner, and their flags.
void registerMorning();
}  // namespace td
