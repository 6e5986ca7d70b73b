// Passing the grown-ups' gate in a test, the way a grown-up does: hold the circle for its two
// seconds, then tap the numbers it asks for (read off the gate, as a grown-up reads the words).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "services/gate/parental_gate.h"
#include "support/driver.h"

namespace td::testing {

// The world point of a UI widget's centre, for the driver's touches.
inline Vec2 widgetPoint(Engine& e, const Object& widget) {
    Rect r;
    EXPECT_TRUE(widgetScreenRect(e, widget, r)) << widget.path();
    return screenToWorld(e, r.center());
}

inline void holdGateCircle(Engine& e, Driver& drive, float seconds) {
    ParentalGate* gate = ParentalGate::instance();
    ASSERT_NE(gate, nullptr);
    Object* hold = gate->holdButton.get();
    ASSERT_NE(hold, nullptr);
    drive.down(widgetPoint(e, *hold));
    drive.wait(seconds);
    drive.up();
}

inline void passGate(Engine& e, Driver& drive) {
    ParentalGate* gate = ParentalGate::instance();
    ASSERT_NE(gate, nullptr);
    ASSERT_EQ(gate->stage, "hold");
    holdGateCircle(e, drive, gate->holdSeconds + 0.1f);
    ASSERT_EQ(gate->stage, "numbers");
    std::string digits = gate->expected;
    for (char d : digits) drive.press(gate->object()->path() + "/Gate/Panel/Keypad/Key" + std::string(1, d));
    EXPECT_EQ(gate->stage, "closed");
}

}  // namespace td::testing
