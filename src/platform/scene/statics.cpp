/*
 * Keeps a table from names to pointers at variables that live elsewhere, so they can be listed,
 * read and set as text, or reset. Registering stores the pointer and a starting value, which
 * setInitial may then correct and markDay may tag for the daily reset. The reads, writes and
 * resets visit the pointer variant to pick the code for its type. The table owns none of the
 * variables, so each must outlive its use here.
 */
#include "platform/scene/statics.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <variant>

#include "platform/scene/object.h"

namespace td {
namespace {
using Ptr = std::variant<int*, bool*, float*, std::string*, ObjRef*>;
using Init = std::variant<int, bool, float, std::string, ObjRef>;
// ptr and initial must hold the same type: an int* goes with an int. The resets fetch initial by
// the type ptr points to, and std::get throws on a mismatch.
struct Entry {
    Ptr ptr;
    Init initial;
    bool day = false;
};
std::map<std::string, Entry>& table() {
    static std::map<std::string, Entry> t;
    return t;
}
// Takes the variable's present value as its starting value. Registering a name again replaces the
// whole entry, its day mark included.
template <class T> void put(const std::string& name, T* v) { table()[name] = Entry{Ptr{v}, Init{*v}}; }

std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            continue;
        }
        out += c;
    }
    return out + "\"";
}
std::string floatText(float f) {
    char buf[32];
    // %g keeps six significant digits: 0.25 stays "0.25", but 1234567 becomes "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}
}  // namespace

void Statics::add(const std::string& n, int* v) { put(n, v); }
void Statics::add(const std::string& n, bool* v) { put(n, v); }
void Statics::add(const std::string& n, float* v) { put(n, v); }
void Statics::add(const std::string& n, std::string* v) { put(n, v); }
void Statics::add(const std::string& n, ObjRef* v) { put(n, v); }

namespace {
// Needed because put records the value at registration, which may already have changed: a flag
// built as false but true by then must still reset to false. An unknown name is ignored.
template <class T> void initialOf(const std::string& name, const T& v) {
    if (auto it = table().find(name); it != table().end()) it->second.initial = Init{v};
}
}  // namespace
void Statics::setInitial(const std::string& n, int v) { initialOf(n, v); }
void Statics::setInitial(const std::string& n, bool v) { initialOf(n, v); }
void Statics::setInitial(const std::string& n, float v) { initialOf(n, v); }
void Statics::setInitial(const std::string& n, const std::string& v) { initialOf(n, v); }
void Statics::setInitial(const std::string& n, const ObjRef& v) { initialOf(n, v); }

void Statics::markDay(const std::string& name) {
    if (auto it = table().find(name); it != table().end()) it->second.day = true;
}

std::vector<std::string> Statics::dayNames() {
    std::vector<std::string> out;
    for (auto& [k, e] : table())
        if (e.day) out.push_back(k);
    return out;
}

void Statics::resetDay() {
    for (auto& entry : table()) {
        Entry& e = entry.second;  // not a structured binding: clang 14 cannot capture one
        if (!e.day) continue;
        // The pointer's own type selects the matching starting value. For an object handle just
        // the handle is put back; the object is not touched.
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                *p = std::get<T>(e.initial);
            },
            e.ptr);
    }
}

void Statics::resetAll() {
    for (auto& entry : table()) {
        Entry& e = entry.second;
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                *p = std::get<T>(e.initial);
            },
            e.ptr);
    }
}

bool Statics::has(const std::string& name) { return table().count(name) != 0; }

bool Statics::get(const std::string& name, std::string& out) {
    auto it = table().find(name);
    if (it == table().end()) return false;
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) out = std::to_string(*p);
            else if constexpr (std::is_same_v<T, bool>) out = *p ? "true" : "false";
            else if constexpr (std::is_same_v<T, float>) out = floatText(*p);
            else if constexpr (std::is_same_v<T, std::string>) out = *p;
            else {
                // A handle whose object is gone reads as "null", the same as one that was never
                // set.
                Object* o = p->get();
                out = o ? o->path() : "null";
            }
        },
        it->second.ptr);
    return true;
}

bool Statics::set(const std::string& name, const std::string& value) {
    auto it = table().find(name);
    if (it == table().end()) return false;
    return std::visit(
        [&](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) {
                int v = 0;
                auto r = std::from_chars(value.data(), value.data() + value.size(), v);
                // The whole text must be used up: "12" gives 12, while "12x" stops at the x and
                // fails. Empty or out-of-range text sets r.ec. The static keeps its old value in
                // these cases.
                if (r.ec != std::errc() || r.ptr != value.data() + value.size()) return false;
                *p = v;
                return true;
            } else if constexpr (std::is_same_v<T, bool>) {
                if (value == "true" || value == "1") *p = true;
                else if (value == "false" || value == "0") *p = false;
                else return false;
                return true;
            } else if constexpr (std::is_same_v<T, float>) {
                char* end = nullptr;
                float v = std::strtof(value.c_str(), &end);
                // Empty text needs its own test, since strtof would leave end on the terminator as
                // if all had been read. "0.5s" fails because end stops at the s.
                if (value.empty() || *end) return false;
                *p = v;
                return true;
            } else if constexpr (std::is_same_v<T, std::string>) {
                *p = value;
                return true;
            } else {
                if (value != "null") return false;  // objects cannot be named from outside
                p->reset();
                return true;
            }
        },
        it->second.ptr);
}

std::vector<std::string> Statics::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : table()) out.push_back(k);
    return out;
}

std::string Statics::jsonValue(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) return "null";
    std::string text;
    get(name, text);
    // Tested by type before looking at the text, so a string static that holds the word null is
    // still quoted, while an empty object handle gives a bare null.
    if (std::holds_alternative<std::string*>(it->second.ptr)) return quote(text);
    if (std::holds_alternative<ObjRef*>(it->second.ptr)) return text == "null" ? text : quote(text);
    return text;
}

}  // namespace td
