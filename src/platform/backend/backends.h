// The two backends behind createBackend.
#pragma once
#include "platform/backend/backend.h"

namespace td {

// A window with vsync'd drawing, mouse and touch input and SDL_mixer sound.
std::unique_ptr<Backend> createWindowBackend(const BackendOptions& options, std::string& error);
// No window: an offscreen software renderer drawn only for screenshots, and silent sound.
std::unique_ptr<Backend> createHeadlessBackend(const BackendOptions& options, std::string& error);

}  // namespace td
