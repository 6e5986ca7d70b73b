// Drives the game from C++ the way a day script does: each call is one command of the automation
// language, run by the game's own automation. A command that cannot run, or an expectation that
// does not hold, fails the test at the line that called it, with the script's message.
#pragma once
#include <optional>
#include <source_location>
#include <string>

#include "app/automation.h"

namespace td::testing {

class Driver {
public:
    using Where = std::source_location;

    // A world point of the scene's camera; z is ignored.
    struct Point {
        Point(float x, float y) : x(x), y(y) {}
        Point(Vec2 p) : x(p.x), y(p.y) {}  // NOLINT(google-explicit-constructor)
        Point(Vec3 p) : x(p.x), y(p.y) {}  // NOLINT(google-explicit-constructor)
        float x, y;
    };
    // A static's value as a script writes it: true, 3, 0.25, a name.
    struct Value {
        Value(bool v) : text(v ? "true" : "false") {}  // NOLINT(google-explicit-constructor)
        Value(int v) : text(std::to_string(v)) {}       // NOLINT(google-explicit-constructor)
        Value(float v) : text(std::to_string(v)) {}     // NOLINT(google-explicit-constructor)
        Value(double v) : text(std::to_string(v)) {}    // NOLINT(google-explicit-constructor)
        Value(const char* v) : text(v) {}               // NOLINT(google-explicit-constructor)
        Value(std::string v) : text(std::move(v)) {}    // NOLINT(google-explicit-constructor)
        std::string text;
    };

    // Drives this app from now on (a test that starts the game again attaches again).
    void attach(App& app) { automation_.emplace(app); }
    Automation& automation() { return *automation_; }

    // --- touches and keys: each ends with a tick, as in the scripts -----------------------------
    void wait(float seconds) { automation().wait(seconds); }
    void down(Point p) { automation().down({p.x, p.y}); }
    void down(float x, float y) { down(Point{x, y}); }
    void move(Point p) { automation().move({p.x, p.y}); }
    void move(float x, float y) { move(Point{x, y}); }
    void up() { automation().up(); }
    void tap(Point p) { automation().tap({p.x, p.y}); }
    void tap(float x, float y) { tap(Point{x, y}); }
    void drag(Point from, Point to, float seconds) { automation().drag({from.x, from.y}, {to.x, to.y}, seconds); }
    void drag(float x1, float y1, float x2, float y2, float seconds) { drag(Point{x1, y1}, Point{x2, y2}, seconds); }
    void back() { automation().back(); }
    void backDown() { automation().backDown(); }
    void backUp() { automation().backUp(); }
    // Clicks the UI button at `path` (down and up on it).
    bool press(const std::string& path, Where where = Where::current());

    // --- the game's state ---------------------------------------------------------------------
    bool load(const std::string& scene, Where where = Where::current());
    bool setStatic(const std::string& key, const Value& value, Where where = Where::current());
    void setSetting(const std::string& key, int value) { automation().setSetting(key, value); }

    // --- expectations ---------------------------------------------------------------------------
    bool expectScene(const std::string& name, Where where = Where::current());
    bool expectActive(const std::string& path, Where where = Where::current());
    bool expectInactive(const std::string& path, Where where = Where::current());
    bool expectStatic(const std::string& key, const Value& value, Where where = Where::current());
    bool expectSetting(const std::string& key, int value, Where where = Where::current());
    // The clip was played since the last script began or forgetPlayed().
    bool expectPlayed(const std::string& clip, Where where = Where::current());
    int played(const std::string& clip) { return automation().played(clip); }
    void forgetPlayed() { automation().forgetPlayed(); }

    // Lines of the script language, run as one script (so played clips count from its start).
    bool script(const std::string& lines, Where where = Where::current());

private:
    static bool check(bool ok, const std::string& command, const std::string& error, Where where);
    std::optional<Automation> automation_;
};

}  // namespace td::testing
