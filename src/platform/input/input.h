// The primary touch and the Back key, as the scene scripts see them during one tick. Backends and
// the automation feed events; each tick applies them so that a touch that goes down and up
// between two ticks is still seen as down on one tick and up on the next.
#pragma once
#include <deque>

#include "platform/core/math.h"

namespace td {

class Input {
public:
    // --- what scripts read (screen pixels, origin top-left) ---------------------------------
    bool touchDown() const { return down_; }  // went down this tick
    bool touchUp() const { return up_; }      // lifted this tick
    bool touchHeld() const { return held_; }  // down now (including the tick it went down)
    Vec2 touchPosition() const { return position_; }
    bool backDown() const { return back_; }   // the Back key (Escape) went down this tick
    bool backHeld() const { return back_ || backKeyHeld_; }  // down now (including the tick it went down)
    bool multiTouchEnabled = true;            // the switch scenes turn off while dragging

    // --- what backends and the automation call ---------------------------------------------
    void pushDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
    void pushMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
    void pushUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
    void pushBack() { queue_.push_back({Kind::Back, {}}); }  // a press and release: held for one tick
    void pushBackDown() { queue_.push_back({Kind::BackDown, {}}); }  // held until pushBackUp
    void pushBackUp() { queue_.push_back({Kind::BackUp, {}}); }
    // Clears last tick's edges and applies queued events up to the next conflicting edge.
    void beginTick();
    void reset();

private:
    enum class Kind { Down, Move, Up, Back, BackDown, BackUp };
    struct Event {
        Kind kind;
        Vec2 position;
    };
    std::deque<Event> queue_;
    bool down_ = false, up_ = false, held_ = false, back_ = false, backKeyHeld_ = false;
    Vec2 position_;
};

}  // namespace td
