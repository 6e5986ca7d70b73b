/*
 * Turns a JSON animation file into an AnimController, or into a single error message that names
 * the file and the place of the fault. loadAnimController reads and parses the text, then a Reader
 * descends from the root through states and tracks to single keys, checking shape and range as it
 * copies. Each reading step returns false on a fault and its caller returns at once, so a
 * controller is handed out only when the whole file passed. References between states are checked
 * last, when all names are known.
 */
#include "platform/anim/animation.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/read_file.h"
#include "platform/scene/components.h"
#include "platform/scene/files/load_context.h"

namespace td {
namespace {

using json = nlohmann::json;

// Reading stops at the first fault; `where` names the key so the message leads to it.
struct Reader {
    std::string file;
    std::string error;

    // Returns false in every case, so a check can record its message and leave in one statement. A
    // message already held is kept.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = file + ": " + where + ": " + what;
        return false;
    }

    // Without this check a misspelt optional key would pass unnoticed and leave its default in
    // force. Callers test is_object() first, since the loop relies on it.key().
    bool onlyKeys(const json& obj, const std::string& where, std::initializer_list<const char*> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) return fail(where, "unknown key \"" + it.key() + "\"");
        }
        return true;
    }

    // An absent optional key leaves `out` untouched, so the default in the target struct stands. A
    // key present with null counts as the wrong type, not as absent. The type is tested before
    // it->get<T>() because the library throws on a mismatch, and faults here travel as return
    // values.
    template <class T> bool get(const json& obj, const char* key, const std::string& where, T& out, bool required = false) {
        auto it = obj.find(key);
        if (it == obj.end()) return required ? fail(where, "missing \"" + std::string(key) + "\"") : true;
        const std::string at = where + "." + key;
        if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) return fail(at, "expected a string");
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) return fail(at, "expected true or false");
        } else {
            if (!it->is_number()) return fail(at, "expected a number");
        }
        out = it->get<T>();
        return true;
    }

    static bool parseProperty(const std::string& name, AnimProperty& out) {
        static const std::pair<const char*, AnimProperty> names[] = {
            {"position", AnimProperty::Position}, {"rotation", AnimProperty::Rotation}, {"scale", AnimProperty::Scale},
            {"sprite", AnimProperty::Sprite},     {"active", AnimProperty::Active},     {"color", AnimProperty::Color}};
        for (auto& [n, p] : names)
            if (name == n) {
                out = p;
                return true;
            }
        return false;
    }

    // The text shown when readKey() refuses a key; the shapes accepted there and the ones listed
    // here have to change together.
    static const char* keyShape(AnimProperty p) {
        switch (p) {
            case AnimProperty::Position: return "[time, x, y] or [time, x, y, z]";
            case AnimProperty::Rotation: return "[time, z]";
            case AnimProperty::Scale: return "[time, x, y] or [time, s]";
            case AnimProperty::Sprite: return "[time, \"art/....svg\"]";
            case AnimProperty::Active: return "[time, true or false]";
            case AnimProperty::Color: return "[time, \"#rrggbbaa\"] or [time, r, g, b, a]";
        }
        return "";
    }

    // Succeeds only when the key has exactly from + n elements, so a caller can try one width
    // after another: [0.5, 10, 20] has three elements and fits from 1, n 2, but not n 3. A wrong
    // width is refused before `out` is touched; a bad element may leave it partly written, which
    // then ends the load.
    bool numbers(const json& k, size_t from, size_t n, float* out) {
        if (k.size() != from + n) return false;
        for (size_t i = 0; i < n; ++i) {
            // Out of a float's range (or near it) is a broken file, not a far-away key.
            if (!k[from + i].is_number() || !(std::fabs(k[from + i].get<double>()) <= 1e9)) return false;
            out[i] = k[from + i].get<float>();
        }
        return true;
    }

    // One key: its time first, then the value in the property's shape.
    bool readKey(const json& k, AnimTrack& track, const std::string& where, AnimKey& key, int& width) {
        // At least a time and one value, so k[0] and k[1] exist for the code below.
        if (!k.is_array() || k.size() < 2 || !k[0].is_number()) return fail(where, std::string("expected ") + keyShape(track.property));
        key.time = k[0].get<float>();
        // Written as a negated range so that NaN, which fails every comparison, would be refused
        // too.
        if (!(key.time >= 0 && key.time <= 1e6f)) return fail(where, "the time must be from 0 to 1e6 seconds");
        bool ok = false;
        // Counts the value elements without the time: [0, 5, 6] gives 2 and [0, 5, 6, 7] gives 3.
        // readTrack() uses it to tell position keys with z from those without.
        width = static_cast<int>(k.size()) - 1;
        switch (track.property) {
            case AnimProperty::Position: ok = numbers(k, 1, 2, key.v) || numbers(k, 1, 3, key.v); break;
            case AnimProperty::Rotation: ok = numbers(k, 1, 1, key.v); break;
            case AnimProperty::Scale:
                ok = numbers(k, 1, 2, key.v);
                // A lone number scales both axes: [0.5, 2] becomes v[0] = v[1] = 2, so sampling
                // and applying need no second case.
                if (!ok && numbers(k, 1, 1, key.v)) {
                    key.v[1] = key.v[0];
                    ok = true;
                }
                break;
            case AnimProperty::Sprite:
                ok = k.size() == 2 && k[1].is_string() && !k[1].get<std::string>().empty();
                if (ok) key.sprite = k[1].get<std::string>();
                break;
            // Stored as 1 or 0 in the shared number array; apply() reads anything but 0 as active.
            case AnimProperty::Active:
                ok = k.size() == 2 && k[1].is_boolean();
                if (ok) key.v[0] = k[1].get<bool>() ? 1.0f : 0.0f;
                break;
            case AnimProperty::Color:
                if (k.size() == 2 && k[1].is_string()) {
                    Color c;
                    if (!parseHexColor(k[1].get<std::string>().c_str(), c))
                        return fail(where, "\"" + k[1].get<std::string>() + "\" is not a colour (#rrggbbaa)");
                    key.v[0] = c.r, key.v[1] = c.g, key.v[2] = c.b, key.v[3] = c.a;
                    ok = true;
                } else {
                    ok = numbers(k, 1, 4, key.v);
                }
                break;
        }
        return ok ? true : fail(where, std::string("expected ") + keyShape(track.property));
    }

    // The property has to be known before the keys are read, because it decides which shape
    // readKey() accepts. The path is taken as it is: no object tree exists here, so bind()
    // resolves it later.
    bool readTrack(const json& j, const std::string& where, AnimTrack& track) {
        if (!j.is_object()) return fail(where, "expected an object");
        if (!onlyKeys(j, where, {"path", "property", "step", "keys"})) return false;
        std::string property;
        if (!get(j, "path", where, track.path) || !get(j, "property", where, property, true) || !get(j, "step", where, track.step))
            return false;
        if (!parseProperty(property, track.property))
            return fail(where + ".property", "\"" + property + "\" is none of position, rotation, scale, sprite, active, color");
        auto keys = j.find("keys");
        if (keys == j.end()) return fail(where, "missing \"keys\"");
        // An empty list must not get through: sample() and the length rule in read() take the
        // first or last key without asking.
        if (!keys->is_array() || keys->empty()) return fail(where + ".keys", "expected a list of at least one key");
        int firstWidth = -1;
        for (size_t i = 0; i < keys->size(); ++i) {
            const std::string at = where + ".keys[" + std::to_string(i) + "]";
            AnimKey key;
            int width = 0;
            if (!readKey((*keys)[i], track, at, key, width)) return false;
            // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2 the value runs
            // towards the second key and switches to the third at time 1.
            if (!track.keys.empty() && key.time < track.keys.back().time) return fail(at, "keys must go in time order");
            // A track either places z or leaves it alone, never both.
            if (track.property == AnimProperty::Position) {
                if (firstWidth >= 0 && width != firstWidth) return fail(at, "mixes keys with and without z");
                firstWidth = width;
            }
            track.keys.push_back(std::move(key));
        }
        // With keys such as [0, 5, 6] the z value was never read, so apply() must leave the
        // target's own z alone.
        track.keepZ = track.property == AnimProperty::Position && firstWidth == 2;
        return true;
    }

    bool readState(const json& j, const std::string& where, AnimState& s, bool& hasLength) {
        if (!j.is_object()) return fail(where, "expected an object");
        if (!onlyKeys(j, where, {"name", "length", "loop", "speed", "next", "tracks"})) return false;
        if (!get(j, "name", where, s.name, true) || !get(j, "length", where, s.length) || !get(j, "loop", where, s.loop) ||
            !get(j, "speed", where, s.speed) || !get(j, "next", where, s.next))
            return false;
        if (s.name.empty()) return fail(where + ".name", "must not be empty");
        // advance() subtracts the length when it moves on to the next state; a negative one would
        // add time instead.
        if (s.length < 0) return fail(where + ".length", "must not be negative");
        hasLength = j.contains("length");
        auto tracks = j.find("tracks");
        // A state without tracks is legal: it changes no object, but its length and `next` still
        // count.
        if (tracks == j.end()) return true;
        if (!tracks->is_array()) return fail(where + ".tracks", "expected a list");
        for (size_t i = 0; i < tracks->size(); ++i) {
            AnimTrack t;
            if (!readTrack((*tracks)[i], where + ".tracks[" + std::to_string(i) + "]", t)) return false;
            s.tracks.push_back(std::move(t));
        }
        return true;
    }

    // Works in two passes, because `next` and `default` may name a state that stands further down
    // the list.
    bool read(const json& root, AnimController& c) {
        if (!root.is_object()) return fail("top level", "expected an object");
        if (!onlyKeys(root, "top level", {"default", "states"}) || !get(root, "default", "top level", c.defaultState)) return false;
        auto states = root.find("states");
        if (states == root.end()) return fail("top level", "missing \"states\"");
        if (!states->is_array() || states->empty()) return fail("states", "expected a list of at least one state");
        std::set<std::string> names;
        for (size_t i = 0; i < states->size(); ++i) {
            const std::string where = "states[" + std::to_string(i) + "]";
            AnimState s;
            // Zero is a legal length, so a flag tells whether the file gave one. If not, tracks
            // ending at 0.4 and 1.2 seconds raise the length to at least 1.2; keys are in time
            // order, so a track's last key is its latest.
            bool hasLength = false;
            if (!readState((*states)[i], where, s, hasLength)) return false;
            // AnimController::find() returns the first match, so a second state of the same name
            // could never be reached.
            if (!names.insert(s.name).second) return fail(where + ".name", "\"" + s.name + "\" is used twice");
            // Without a length a state lasts until its last key.
            if (!hasLength)
                for (auto& t : s.tracks) s.length = std::max(s.length, t.keys.back().time);
            c.states.push_back(std::move(s));
        }
        // The list is known not to be empty, so front() exists. After this step the default names
        // a real state.
        if (c.defaultState.empty()) c.defaultState = c.states.front().name;
        else if (!names.count(c.defaultState)) return fail("default", "no state is named \"" + c.defaultState + "\"");
        for (size_t i = 0; i < c.states.size(); ++i) {
            const std::string& next = c.states[i].next;
            // An empty `next` means no successor. Rings of states are accepted here; advance()
            // limits how many it follows in a tick.
            if (!next.empty() && !names.count(next))
                return fail("states[" + std::to_string(i) + "].next", "no state is named \"" + next + "\"");
        }
        return true;
    }
};

}  // namespace

// `error` is written only on failure and not cleared on success, so callers must test the returned
// pointer.
std::shared_ptr<const AnimController> loadAnimController(const std::string& file, std::string& error) {
    // Read as the scene files are: a regular file of bounded size, nested within the limit.
    std::string text, why;
    if (!readRegularFile(file, scenefile::kMaxFileBytes, text, why)) {
        error = file + ": cannot be read (" + why + ")";
        return nullptr;
    }
    json root;
    if (!scenefile::parseJson(text, root, why)) {
        error = file + ": " + why;
        return nullptr;
    }
    auto c = std::make_shared<AnimController>();
    c->file = file;
    Reader r{file, {}};
    if (!r.read(root, *c)) {
        error = r.error;
        return nullptr;
    }
    return c;
}

// The pointer leads into `states`, and bind() keeps it between ticks to recognise the state.
// Adding, removing or moving states after loading would leave it dangling.
const AnimState* AnimController::find(const std::string& n) const {
    for (auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

}  // namespace td
