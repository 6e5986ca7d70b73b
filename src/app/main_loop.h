// Hands the window loop to whoever runs it. On the desktop it is a plain loop here. In the browser
// the page owns the loop: it calls each frame from its animation callback after runMainLoop has
// returned, so a frame may use nothing from the stack of the function that started the loop, and
// whatever it uses must outlive main().
#pragma once
#include <functional>

namespace td {

enum class LoopStep {
    Busy,  // did some work; the next frame comes at once
    Idle,  // nothing was due; a desktop loop rests a moment
    Done,  // the game ends
};

// Runs `frame` until it says Done (desktop), or hands it to the page and returns at once.
void runMainLoop(std::function<LoopStep()> frame);
// True once runMainLoop has handed the loop on: the game goes on after main() returns.
bool mainLoopHandedOver();

}  // namespace td
