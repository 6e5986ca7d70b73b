#pragma once

namespace td {
// The menu with its pop-ups, the resume card and the final scene.
void registerShellScenes();
}  // namespace td
