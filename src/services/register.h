#pragma once

namespace td {
// The scripts and statics of the services every scene uses.
void registerServices();
}  // namespace td
