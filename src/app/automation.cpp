/*
 * Reads a line-based script and turns each line into calls on the running App. Text passes from
 * runFile or runText to runLines, which strips comments, puts in names and hands the result to
 * runLine; that checks the arguments and picks the command. Touch and back commands queue an input
 * and then tick the app, so the game sees it before the next line runs. A failure travels back as
 * false with a reason, to which runLines adds the source and line number. Names outlast a run,
 * while folder_ and depth_ follow the script being read.
 */
#include "app/automation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>

#include "app/app.h"
#include "platform/audio/audio.h"
#include "platform/core/read_file.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "platform/scene/statics.h"

namespace td {
namespace {

// The '\r' matters because getline cuts at '\n' alone, so a file with Windows line ends would
// otherwise leave one on every last argument.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The first word, and the rest of the line (names and paths may hold spaces).
std::pair<std::string, std::string> split(const std::string& s) {
    // The first word is taken from position 0, so the text must come in trimmed: a leading blank
    // would give an empty first word. Nested commands split again, so "set static A.b 3" yields
    // "set", then "static", then "A.b" and "3".
    size_t sp = s.find_first_of(" \t");
    if (sp == std::string::npos) return {s, {}};
    return {s.substr(0, sp), trim(s.substr(sp + 1))};
}

// A script bigger than this is not a script someone wrote.
constexpr size_t kMaxScriptBytes = 4 << 20;

// Succeeds on exactly `count` finite numbers and nothing after them: with a count of 2, "1 2 3"
// fails because "3" is left over. On failure `out` may be partly written.
bool numbers(const std::string& s, int count, float* out) {
    std::istringstream in(s);
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i]) || !std::isfinite(out[i])) return false;
    std::string extra;
    return !(in >> extra);
}

// This bound also keeps ticksFor's cast in range: 3600 seconds is 216000 ticks, which fits an int.
bool seconds(float s) { return s >= 0 && s <= Automation::kMaxSeconds; }
bool onScreenish(const float* v, int count) {
    for (int i = 0; i < count; ++i)
        if (std::fabs(v[i]) > Automation::kMaxCoordinate) return false;
    return true;
}
// Built from the constants the checks use, so the ranges in the messages follow any change to the
// limits.
const std::string kSecondsRange = " (0 to " + std::to_string(static_cast<int>(Automation::kMaxSeconds)) + ")";
const std::string kPointRange = " (each within " + std::to_string(static_cast<int>(Automation::kMaxCoordinate)) + " of 0)";

// The casts to unsigned char are needed because isalpha and isalnum are undefined for negative
// values, which bytes of non-ASCII text have where char is signed.
bool validName(const std::string& n) {
    if (n.empty() || !(std::isalpha(static_cast<unsigned char>(n[0])) || n[0] == '_')) return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Rounds to the nearest tick: 0.01 s is 0.6 and becomes 1 tick, while 0.008 s is 0.48 and becomes
// none.
int ticksFor(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

bool sameValue(const std::string& actual, const std::string& expected) {
    if (actual == expected) return true;
    char* e1 = nullptr;
    char* e2 = nullptr;
    double a = std::strtod(actual.c_str(), &e1), b = std::strtod(expected.c_str(), &e2);
    // Both texts must be numbers to their last character, so "1" matches "1.0" but not "1x". The
    // empty checks are needed because strtod stops at the end of an empty text and returns 0,
    // which would make it equal "0".
    if (!actual.empty() && !expected.empty() && !*e1 && !*e2) return std::fabs(a - b) < 1e-4;
    return false;
}

bool fail(std::string& error, const std::string& why) {
    error = why;
    return false;
}

}  // namespace

// --- scripts ------------------------------------------------------------------------------------

bool Automation::runFile(const std::string& path, std::string& error) {
    std::string text, why;
    if (!readRegularFile(path, kMaxScriptBytes, text, why)) return fail(error, "cannot read the script " + path + ": " + why);
    // runText leaves this alone, so text run directly finds its includes from the folder of the
    // last file run, or from the working directory if there was none.
    folder_ = std::filesystem::path(path).parent_path().string();
    return runText(text, path, error);
}

bool Automation::runText(const std::string& text, const std::string& source, std::string& error) {
    // Included scripts go through runLines instead, so they add to the same played counts. names_
    // is not cleared here, which lets a preset made before the run take effect.
    if (forgetPlayedAtStart) forgetPlayed();
    depth_ = 0;
    return runLines(text, source, 0, error);
}

bool Automation::runLines(const std::string& text, const std::string& source, int depth, std::string& error) {
    // An editor's byte-order mark is no part of the first command.
    const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
    std::istringstream in(bom ? text.substr(3) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // There is no quoting, so a '#' inside a path cuts the line too. The cut comes before
        // names are put in, so a '#' inside a preset value survives.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        std::string expanded, why;
        // runLine takes no depth, so an include among these lines reads it from depth_.
        depth_ = depth;
        // A name that cannot be put in fails the line before any command runs.
        bool ok = expand(line, expanded, why) && runLine(expanded, why);
        // LineDone holds references to this loop's strings, so a watcher must copy what it wants
        // to keep. An include line is reported after the lines inside it.
        if (onLine && onLine(LineDone{source, number, expanded.empty() ? line : expanded, ok, why})) continue;
        // With a watcher, getting here means it answered false, which ends the run even when the
        // line succeeded. Without one, a good line falls through to the next.
        if (!ok || onLine) {
            if (ok) why = "stopped by the script's runner";
            const std::string shown = expanded.empty() || expanded == line ? line : line + " (" + expanded + ")";
            // Each level of include adds its own prefix, so an error reads from the outer script
            // inwards, like "a.tds:3: include b.tds: b.tds:7: ...".
            return fail(error, source + ":" + std::to_string(number) + ": " + shown + ": " + why);
        }
    }
    return true;
}

void Automation::preset(const std::string& name, const std::string& value) { names_[name] = Name{value, true}; }

bool Automation::let(const std::string& rest, std::string& error) {
    auto [name, value] = split(rest);
    if (!validName(name) || value.empty()) return fail(error, "let needs NAME VALUE (a name of letters, digits and _)");
    // A new entry starts with preset false, so a script may set its own names again and again. For
    // a preset name the line succeeds but the value stays.
    Name& n = names_[name];
    if (!n.preset) n.value = value;
    return true;
}

// $NAME or ${NAME} (for a name that runs into the text after it: Character${child}_Asleep).
bool Automation::expand(const std::string& line, std::string& out, std::string& error) const {
    // One pass from left to right: a '$' inside a value that was put in is not expanded again.
    // With child set to 3, "Character${child}_Asleep" gives "Character3_Asleep"; without the
    // braces the name looked up would be "child_Asleep".
    out.clear();
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '$') {
            out += line[i];
            continue;
        }
        std::string name;
        if (i + 1 < line.size() && line[i + 1] == '{') {
            size_t close = line.find('}', i + 2);
            if (close == std::string::npos) return fail(error, "a ${ without its }");
            name = line.substr(i + 2, close - i - 2);
            // Left on the name's last character, because the loop's own ++i steps past it. The
            // branch below does the same with j - 1.
            i = close;
        } else {
            size_t j = i + 1;
            while (j < line.size() && (std::isalnum(static_cast<unsigned char>(line[j])) || line[j] == '_')) ++j;
            name = line.substr(i + 1, j - i - 1);
            i = j - 1;
        }
        auto it = names_.find(name);
        // A lone '$' gives an empty name and fails here, so a script has no way to write a plain
        // '$'.
        if (!validName(name) || it == names_.end()) return fail(error, "no name $" + name + " (give it a value with let)");
        out += it->second.value;
    }
    return true;
}

bool Automation::include(const std::string& file, int depth, std::string& error) {
    if (file.empty()) return fail(error, "include needs a file");
    // The outermost script runs at depth 0, so 16 levels of include may sit below it and the next
    // one is refused.
    if (depth + 1 > kMaxIncludeDepth)
        return fail(error, "scripts include each other more than " + std::to_string(kMaxIncludeDepth) + " deep");
    namespace fs = std::filesystem;
    const fs::path path = fs::path(file).is_absolute() ? fs::path(file) : fs::path(folder_) / file;
    std::string text, why;
    if (!readRegularFile(path.string(), kMaxScriptBytes, text, why)) return fail(error, "cannot read " + path.string() + ": " + why);
    // The nested script finds its own includes from its own folder. The old folder comes back on
    // failure too, since a watcher may let the outer script go on.
    const std::string folder = folder_;
    folder_ = path.parent_path().string();
    const bool ok = runLines(text, path.string(), depth + 1, error);
    folder_ = folder;
    depth_ = depth;
    return ok;
}

bool Automation::runLine(const std::string& line, std::string& error) {
    auto [cmd, rest] = split(line);
    float v[5];

    if (cmd == "wait") {
        // The order counts: numbers fills v before the range check reads it. The other commands
        // with numbers rely on the same order.
        if (!numbers(rest, 1, v) || !seconds(v[0])) return fail(error, "wait needs SECONDS" + kSecondsRange);
        wait(v[0]);
        return true;
    }
    if (cmd == "down" || cmd == "move" || cmd == "tap") {
        if (!numbers(rest, 2, v) || !onScreenish(v, 2)) return fail(error, cmd + " needs X Y" + kPointRange);
        if (cmd == "down") down({v[0], v[1]});
        else if (cmd == "move") move({v[0], v[1]});
        else tap({v[0], v[1]});
        return true;
    }
    if (cmd == "up") {
        if (!rest.empty()) return fail(error, "up takes nothing");
        up();
        return true;
    }
    if (cmd == "drag") {
        // The first four values are coordinates and the fifth is a time, so each group has its own
        // limit.
        if (!numbers(rest, 5, v) || !onScreenish(v, 4) || !seconds(v[4]))
            return fail(error, "drag needs X1 Y1 X2 Y2 SECONDS" + kPointRange + kSecondsRange);
        drag({v[0], v[1]}, {v[2], v[3]}, v[4]);
        return true;
    }
    if (cmd == "press") return press(rest, error);
    if (cmd == "key") {
        // Compared as a whole, so "back down" needs exactly one space between its words.
        if (rest == "back") back();
        else if (rest == "back down") backDown();
        else if (rest == "back up") backUp();
        else return fail(error, "only \"key back\", \"key back down\" and \"key back up\" are known");
        return true;
    }
    if (cmd == "load") return load(rest, error);
    if (cmd == "let") return let(rest, error);
    if (cmd == "include") return include(rest, depth_, error);
    if (cmd == "screenshot") return screenshot(rest, error);
    if (cmd == "dump") return dump(rest, error);
    if (cmd == "set") {
        auto [kind, kv] = split(rest);
        // The value is all that follows the key, inner spaces included.
        auto [key, value] = split(kv);
        if (key.empty() || value.empty()) return fail(error, "set needs static|setting KEY VALUE");
        if (kind == "static") return setStatic(key, value, error);
        if (kind == "setting") {
            if (!validName(key)) return fail(error, "a settings key is a name of letters, digits and _, not \"" + key + "\"");
            int n = 0;
            auto r = std::from_chars(value.data(), value.data() + value.size(), n);
            // from_chars reports overflow through ec and stops at the first character it cannot
            // use, so the ptr test is what refuses "3.5" or "3x".
            if (r.ec != std::errc() || r.ptr != value.data() + value.size())
                return fail(error, "settings hold whole numbers from " + std::to_string(std::numeric_limits<int>::min()) +
                                       " to " + std::to_string(std::numeric_limits<int>::max()) + ", not \"" + value + "\"");
            setSetting(key, n);
            return true;
        }
        return fail(error, "set static or set setting");
    }
    if (cmd == "expect") {
        auto [kind, arg] = split(rest);
        if (kind == "scene") return expectScene(arg, error);
        if (kind == "active" || kind == "inactive") return expectActive(arg, kind == "active", error);
        if (kind == "static" || kind == "setting") {
            // The value may be empty here, unlike in set; sameValue then matches nothing but an
            // empty actual value.
            auto [key, value] = split(arg);
            return kind == "static" ? expectStatic(key, value, error) : expectSetting(key, value, error);
        }
        if (kind == "played") return expectPlayed(arg, error);
        return fail(error, "unknown expectation \"" + kind + "\"");
    }
    return fail(error, "unknown command \"" + cmd + "\"");
}

// --- the commands -------------------------------------------------------------------------------

void Automation::wait(float seconds) {
    for (int i = 0, n = ticksFor(seconds); i < n; ++i) app_.tick();
}

void Automation::down(Vec2 world) {
    app_.engine().input.pushDown(worldToScreen(app_.engine(), world));
    app_.tick();
}

void Automation::move(Vec2 world) {
    app_.engine().input.pushMove(worldToScreen(app_.engine(), world));
    app_.tick();
}

void Automation::up() {
    Input& input = app_.engine().input;
    // The command carries no point, so the release happens wherever the input last had the touch.
    input.pushUp(input.touchPosition());
    app_.tick();
}

void Automation::tap(Vec2 world) {
    // Converted once, so press and release share a screen point even if the first tick moves the
    // camera. The tick between them keeps the two events in separate ticks.
    Vec2 p = worldToScreen(app_.engine(), world);
    app_.engine().input.pushDown(p);
    app_.tick();
    app_.engine().input.pushUp(p);
    app_.tick();
}

void Automation::drag(Vec2 from, Vec2 to, float seconds) {
    down(from);
    // At least one move is sent, even for 0 seconds. A drag from 0 to 10 over 0.05 s has 3 moves,
    // at about 3.33, 6.67 and 10, and takes 5 ticks with the press and the release.
    int n = std::max(1, ticksFor(seconds));
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    // Converted afresh rather than through up(), which would reuse the last touch position and
    // miss a camera shift made by the final move's tick.
    app_.engine().input.pushUp(worldToScreen(app_.engine(), to));
    app_.tick();
}

void Automation::back() {
    app_.engine().input.pushBack();
    app_.tick();
}

void Automation::backDown() {
    app_.engine().input.pushBackDown();
    app_.tick();
}

void Automation::backUp() {
    app_.engine().input.pushBackUp();
    app_.tick();
}

// Sends a real touch at the button's centre rather than calling the button, so true means the
// touch was delivered, not that the button reacted. The centre is worked out before the first
// tick, and `o` is not used once the game has run.
bool Automation::press(const std::string& path, std::string& error) {
    Object* o = find(path);
    if (!o) return fail(error, "no object \"" + path + "\" in the scene");
    if (!o->activeInHierarchy()) return fail(error, "\"" + path + "\" is not active");
    if (!o->button) return fail(error, "\"" + path + "\" is not a button");
    Engine& e = app_.engine();
    Rect r;
    if (!widgetScreenRect(e, *o, r)) return fail(error, "\"" + path + "\" is not on a canvas");
    Vec2 c = r.center();
    e.input.pushDown(c);
    app_.tick();
    e.input.pushUp(c);
    app_.tick();
    return true;
}

bool Automation::load(const std::string& scene, std::string& error) {
    Engine& e = app_.engine();
    if (scene.empty()) return fail(error, "load needs a scene name");
    if (!e.scenes.load(scene)) return fail(error, "no scene \"" + scene + "\"");
    // Carries out the requested switch at once, without a tick, so the next line already works on
    // the new scene.
    if (!e.scenes.applyPending()) return fail(error, "scene \"" + scene + "\" did not load");
    return true;
}

bool Automation::screenshot(const std::string& file, std::string& error) {
    if (file.empty()) return fail(error, "screenshot needs a file");
    // The path is passed on as written; folder_ applies to include, not to screenshot or dump.
    if (!app_.screenshot(file)) return fail(error, "could not write " + file);
    return true;
}

bool Automation::dump(const std::string& file, std::string& error) {
    if (file.empty()) return fail(error, "dump needs a file");
    if (!app_.writeState(file)) return fail(error, "could not write " + file);
    return true;
}

bool Automation::setStatic(const std::string& key, const std::string& value, std::string& error) {
    // Checked apart from set so that an unknown key and an unsuitable value give different
    // messages.
    if (!Statics::has(key)) return fail(error, "no static \"" + key + "\"");
    if (!Statics::set(key, value)) return fail(error, "\"" + value + "\" does not fit " + key);
    return true;
}

void Automation::setSetting(const std::string& key, int value) { app_.engine().settings.setInt(key, value); }

// --- expectations -------------------------------------------------------------------------------

bool Automation::expectScene(const std::string& name, std::string& error) const {
    const std::string& running = app_.engine().scenes.currentName();
    if (running != name) return fail(error, "the running scene is \"" + running + "\"");
    return true;
}

bool Automation::expectActive(const std::string& path, bool active, std::string& error) const {
    Object* o = find(path);
    // A missing object fails "expect inactive" as well: absent does not count as inactive.
    if (!o) return fail(error, "no object \"" + path + "\"");
    if (o->activeInHierarchy() != active)
        return fail(error, "\"" + path + "\" is " + (active ? "inactive" : "active"));
    return true;
}

bool Automation::expectStatic(const std::string& key, const std::string& value, std::string& error) const {
    std::string actual;
    if (!Statics::get(key, actual)) return fail(error, "no static \"" + key + "\"");
    if (!sameValue(actual, value)) return fail(error, key + " is " + actual);
    return true;
}

bool Automation::expectSetting(const std::string& key, const std::string& value, std::string& error) const {
    std::string actual = std::to_string(app_.engine().settings.getInt(key));
    if (!sameValue(actual, value)) return fail(error, "setting " + key + " is " + actual);
    return true;
}

bool Automation::expectPlayed(const std::string& clip, std::string& error) const {
    // One play at any time since the counts were last cleared is enough, however many lines ago it
    // was.
    if (played(clip) == 0) return fail(error, "\"" + clip + "\" was not played");
    return true;
}

int Automation::played(const std::string& clip) const {
    return app_.engine().audio.timesPlayed(clip);
}

void Automation::forgetPlayed() { app_.engine().audio.clearPlayed(); }

Object* Automation::find(const std::string& path) const {
    Engine& e = app_.engine();
    if (Scene* s = e.scenes.current())
        if (Object* o = s->find(path)) return o;
    return e.scenes.kept().find(path);
}

}  // namespace td
