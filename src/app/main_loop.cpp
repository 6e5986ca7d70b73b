#include "app/main_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <chrono>
#include <thread>
#endif

namespace td {

#ifdef __EMSCRIPTEN__

namespace {
bool gHandedOver = false;

void browserFrame(void* arg) {
    auto& frame = *static_cast<std::function<LoopStep()>*>(arg);
    if (frame() != LoopStep::Done) return;
    emscripten_cancel_main_loop();
    // A page cannot close its own tab: it shows its "play again" card instead.
    EM_ASM(if (Module.onGameEnd) Module.onGameEnd(););
}
}  // namespace

void runMainLoop(std::function<LoopStep()> frame) {
    // Kept for the rest of the page. The loop is not simulated as infinite: that unwinds the stack
    // by a throw, which with wasm exceptions would run the destructors of main's objects.
    auto* kept = new std::function<LoopStep()>(std::move(frame));
    gHandedOver = true;
    emscripten_set_main_loop_arg(browserFrame, kept, 0, /*simulate_infinite_loop=*/0);
}

bool mainLoopHandedOver() { return gHandedOver; }

#else

void runMainLoop(std::function<LoopStep()> frame) {
    for (LoopStep step; (step = frame()) != LoopStep::Done;)
        if (step == LoopStep::Idle) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool mainLoopHandedOver() { return false; }

#endif

}  // namespace td
