#include "platform/input/input.h"

namespace td {

void Input::beginTick() {
    down_ = up_ = back_ = false;
    bool edge = false;
    while (!queue_.empty()) {
        Event e = queue_.front();
        if ((e.kind == Kind::Down || e.kind == Kind::Up) && edge) break;  // keep for the next tick
        queue_.pop_front();
        switch (e.kind) {
            case Kind::Move: position_ = e.position; break;
            case Kind::Down:
                if (held_) break;  // a second finger, or a repeated down: not a new primary touch
                position_ = e.position;
                down_ = held_ = edge = true;
                break;
            case Kind::Up:
                if (!held_) break;
                position_ = e.position;
                up_ = edge = true;
                held_ = false;
                break;
            case Kind::Back: back_ = true; break;
            case Kind::BackDown:
                if (!backKeyHeld_) back_ = true;  // key repeats are not new presses
                backKeyHeld_ = true;
                break;
            case Kind::BackUp: backKeyHeld_ = false; break;
        }
    }
}

void Input::reset() {
    queue_.clear();
    down_ = up_ = held_ = back_ = backKeyHeld_ = false;
}

}  // namespace td
