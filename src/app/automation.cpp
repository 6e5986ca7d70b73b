#include "app/automation.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/app.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "platform/scene/statics.h"

namespace td {
namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The first word, and the rest of the line (names and paths may hold spaces).
std::pair<std::string, std::string> split(const std::string& s) {
    size_t sp = s.find_first_of(" \t");
    if (sp == std::string::npos) return {s, {}};
    return {s.substr(0, sp), trim(s.substr(sp + 1))};
}

bool numbers(const std::string& s, int count, float* out) {
    std::istringstream in(s);
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i])) return false;
    std::string extra;
    return !(in >> extra);
}

int ticksFor(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

bool sameValue(const std::string& actual, const std::string& expected) {
    if (actual == expected) return true;
    char* e1 = nullptr;
    char* e2 = nullptr;
    double a = std::strtod(actual.c_str(), &e1), b = std::strtod(expected.c_str(), &e2);
    if (!actual.empty() && !expected.empty() && !*e1 && !*e2) return std::fabs(a - b) < 1e-4;
    return false;
}

}  // namespace

bool Automation::runFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return runText(text.str(), path, error);
}

bool Automation::runText(const std::string& text, const std::string& source, std::string& error) {
    playedMark_ = 0;
    app_.engine().audio.clearPlayed();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        std::string why;
        if (!runLine(line, why)) {
            error = source + ":" + std::to_string(number) + ": " + line + ": " + why;
            return false;
        }
    }
    return true;
}

Object* Automation::findObject(const std::string& path) const {
    Engine& e = const_cast<App&>(app_).engine();
    if (Scene* s = e.scenes.current())
        if (Object* o = s->find(path)) return o;
    return e.scenes.kept().find(path);
}

bool Automation::runLine(const std::string& line, std::string& error) {
    Engine& e = app_.engine();
    auto [cmd, rest] = split(line);
    auto toScreen = [&](float x, float y) { return worldToScreen(e, {x, y}); };
    float v[5];

    if (cmd == "wait") {
        if (!numbers(rest, 1, v) || v[0] < 0) return error = "wait needs SECONDS", false;
        for (int i = 0, n = ticksFor(v[0]); i < n; ++i) app_.tick();
        return true;
    }
    if (cmd == "down" || cmd == "move") {
        if (!numbers(rest, 2, v)) return error = cmd + " needs X Y", false;
        if (cmd == "down") e.input.pushDown(toScreen(v[0], v[1]));
        else e.input.pushMove(toScreen(v[0], v[1]));
        app_.tick();
        return true;
    }
    if (cmd == "up") {
        if (!rest.empty()) return error = "up takes nothing", false;
        e.input.pushUp(e.input.touchPosition());
        app_.tick();
        return true;
    }
    if (cmd == "tap") {
        if (!numbers(rest, 2, v)) return error = "tap needs X Y", false;
        Vec2 p = toScreen(v[0], v[1]);
        e.input.pushDown(p);
        app_.tick();
        e.input.pushUp(p);
        app_.tick();
        return true;
    }
    if (cmd == "drag") {
        if (!numbers(rest, 5, v) || v[4] < 0) return error = "drag needs X1 Y1 X2 Y2 SECONDS", false;
        Vec2 a{v[0], v[1]}, b{v[2], v[3]};
        e.input.pushDown(toScreen(a.x, a.y));
        app_.tick();
        int n = std::max(1, ticksFor(v[4]));
        for (int i = 1; i <= n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(n);
            e.input.pushMove(toScreen(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t));
            app_.tick();
        }
        e.input.pushUp(toScreen(b.x, b.y));
        app_.tick();
        return true;
    }
    if (cmd == "press") {
        Object* o = findObject(rest);
        if (!o) return error = "no object \"" + rest + "\" in the scene", false;
        if (!o->activeInHierarchy()) return error = "\"" + rest + "\" is not active", false;
        if (!o->button) return error = "\"" + rest + "\" is not a button", false;
        Rect r;
        if (!widgetScreenRect(e, *o, r)) return error = "\"" + rest + "\" is not on a canvas", false;
        Vec2 c = r.center();
        e.input.pushDown(c);
        app_.tick();
        e.input.pushUp(c);
        app_.tick();
        return true;
    }
    if (cmd == "key") {
        // "key back" presses and releases; "key back down" holds the key until "key back up".
        if (rest == "back") e.input.pushBack();
        else if (rest == "back down") e.input.pushBackDown();
        else if (rest == "back up") e.input.pushBackUp();
        else return error = "only \"key back\", \"key back down\" and \"key back up\" are known", false;
        app_.tick();
        return true;
    }
    if (cmd == "load") {
        if (rest.empty()) return error = "load needs a scene name", false;
        if (!e.scenes.load(rest)) return error = "no scene \"" + rest + "\"", false;
        if (!e.scenes.applyPending()) return error = "scene \"" + rest + "\" did not load", false;
        return true;
    }
    if (cmd == "screenshot") {
        if (rest.empty()) return error = "screenshot needs a file", false;
        if (!app_.screenshot(rest)) return error = "could not write " + rest, false;
        return true;
    }
    if (cmd == "dump") {
        if (rest.empty()) return error = "dump needs a file", false;
        if (!app_.writeState(rest)) return error = "could not write " + rest, false;
        return true;
    }
    if (cmd == "set") {
        auto [kind, kv] = split(rest);
        auto [key, value] = split(kv);
        if (key.empty() || value.empty()) return error = "set needs static|setting KEY VALUE", false;
        if (kind == "static") {
            if (!Statics::has(key)) return error = "no static \"" + key + "\"", false;
            if (!Statics::set(key, value)) return error = "\"" + value + "\" does not fit " + key, false;
            return true;
        }
        if (kind == "setting") {
            char* end = nullptr;
            long n = std::strtol(value.c_str(), &end, 10);
            if (*end) return error = "settings hold whole numbers", false;
            e.settings.setInt(key, static_cast<int>(n));
            return true;
        }
        return error = "set static or set setting", false;
    }
    if (cmd == "expect") {
        auto [kind, arg] = split(rest);
        if (kind == "scene") {
            if (e.scenes.currentName() != arg)
                return error = "the running scene is \"" + e.scenes.currentName() + "\"", false;
            return true;
        }
        if (kind == "active" || kind == "inactive") {
            Object* o = findObject(arg);
            if (!o) return error = "no object \"" + arg + "\"", false;
            bool want = kind == "active";
            if (o->activeInHierarchy() != want)
                return error = "\"" + arg + "\" is " + (want ? "inactive" : "active"), false;
            return true;
        }
        if (kind == "static") {
            auto [key, value] = split(arg);
            std::string actual;
            if (!Statics::get(key, actual)) return error = "no static \"" + key + "\"", false;
            if (!sameValue(actual, value)) return error = key + " is " + actual, false;
            return true;
        }
        if (kind == "setting") {
            auto [key, value] = split(arg);
            std::string actual = std::to_string(e.settings.getInt(key));
            if (!sameValue(actual, value)) return error = "setting " + key + " is " + actual, false;
            return true;
        }
        if (kind == "played") {
            for (auto& p : e.audio.played())
                if (p.clip == arg) return true;
            return error = "\"" + arg + "\" was not played", false;
        }
        return error = "unknown expectation \"" + kind + "\"", false;
    }
    return error = "unknown command \"" + cmd + "\"", false;
}

}  // namespace td
