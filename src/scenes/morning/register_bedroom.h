#pragma once

namespace td {
// Registers the bedroom and dress-up scripts and their statics.
void registerBedroom();
}  // namespace td
