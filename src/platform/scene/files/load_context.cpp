/*
 * Turns JSON text into typed values and gathers messages about whatever does not fit. readJsonFile
 * loads a file and passes it to parseJson, which checks the nesting before the library parses the
 * text. The readValue overloads then check and convert single values, reporting at a Where that
 * callers extend with each key or index they step into. Messages collect in the error list that
 * Context refers to, and the bool result tells the caller whether a value was read. Keys remembers
 * which keys of an object were asked for, so finish has to come after the last take.
 */
#include "platform/scene/files/load_context.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/read_file.h"

namespace td::scenefile {

namespace {
// Line and column of a byte offset, for messages.
std::string lineAndColumn(const std::string& text, size_t end) {
    int line = 1, column = 1;
    for (size_t i = 0; i < end && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The deepest nesting of lists and objects, found before parsing: copying, merging and building
// a value all recurse, so a file nested thousands deep must be refused before any of them runs.
// Strings and comments are skipped; the parser reports whatever else is wrong.
bool nestingFits(const std::string& text, std::string& error) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A backslash skips the byte after it, so an escaped quote does not end the string and
            // brackets inside strings are not counted. An unclosed string runs to the end of the
            // text.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t close = text.find("*/", i + 2);
            i = close == std::string::npos ? text.size() : close + 1;
        } else if (c == '[' || c == '{') {
            // Level 200 still passes and level 201 is refused. The kinds of bracket are not
            // matched here, as the parser does that.
            if (++depth > kMaxNesting) {
                error = lineAndColumn(text, i) + ": nested more than " + std::to_string(kMaxNesting) + " levels deep";
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}
}  // namespace

bool parseJson(const std::string& text, Json& out, std::string& error) {
    if (!nestingFits(text, error)) return false;
    try {
        out = Json::parse(text, nullptr, true, /*ignore_comments*/ true);
        return true;
    } catch (const Json::parse_error& e) {
        // Line and column from the byte offset, so the message does not depend on the library's wording.
        size_t end = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        // The library puts its own tag and position in front of the reason. Cutting after the
        // first ": " that follows "column " leaves the reason alone; if the wording differs, the
        // whole text is kept.
        std::string reason = e.what();
        if (size_t p = reason.find("column "); p != std::string::npos)
            if (size_t colon = reason.find(": ", p); colon != std::string::npos) reason = reason.substr(colon + 2);
        error = lineAndColumn(text, end) + ": bad JSON (" + reason + ")";
        return false;
    } catch (const Json::exception& e) {
        // Not a syntax error but still a broken file: a number too large even for a double.
        std::string reason = e.what();
        if (size_t p = reason.find("] "); p != std::string::npos) reason = reason.substr(p + 2);
        error = "bad JSON (" + reason + ")";
        return false;
    }
}

bool readJsonFile(const Assets& assets, const std::string& relative, Json& out, std::string& error) {
    std::string text, why;
    if (!readRegularFile(assets.path(relative), kMaxFileBytes, text, why)) {
        // A missing file is the common case and needs no reason; a folder or a huge file does.
        error = why == std::strerror(ENOENT) ? "cannot read the file" : "cannot read the file (" + why + ")";
        return false;
    }
    return parseJson(text, out, error);
}

Where Where::operator/(std::string_view k) const {
    // The dot is added only when there is a key already, so "button" on an empty key stays
    // "button", and "onClick" after it gives "button.onClick".
    return {object, key.empty() ? std::string(k) : key + "." + std::string(k)};
}

Where Where::operator[](size_t index) const { return {object, key + "[" + std::to_string(index) + "]"}; }

Where Where::tagged(std::string_view label) const { return {object, key + "[" + std::string(label) + "]"}; }

void Context::error(const Where& where, std::string_view message) {
    std::string line = file;
    if (!where.object.empty()) line += ": " + where.object;
    if (!where.key.empty()) line += ": " + where.key;
    line += ": ";
    line += message;
    errors_.push_back(std::move(line));
}

bool Context::checkAsset(const Where& where, const std::string& path) {
    if (path.empty() || assets.exists(path)) return true;
    error(where, "missing asset \"" + path + "\"");
    return false;
}

namespace {
// Returns false so that a reader can report and give up in one statement.
bool wrongType(Context& c, const Where& w, const std::string& expected) {
    c.error(w, "wrong type, expected " + expected);
    return false;
}
// A number in range: 1e400 parses as infinity, and 1e39 is one as a float; either would reach the
// physics library, which aborts on it.
bool finite(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // The range is tested on the double, before the cast, so a value like 1e39 is refused before
    // it could become infinity. Exactly 1e9 still passes.
    if (!std::isfinite(d) || std::fabs(d) > kMaxMagnitude) return false;
    out = static_cast<float>(d);
    return true;
}
enum class Numbers { Ok, WrongType, OutOfRange };
Numbers numbers(const Json& j, size_t lo, size_t hi, float* out) {
    if (!j.is_array() || j.size() < lo || j.size() > hi) return Numbers::WrongType;
    // All types are checked before any range, so [1e12, "x"] counts as a wrong type. `out` needs
    // room for `hi` floats; it may be partly written on failure, and places past the end of a
    // shorter list keep the caller's values.
    for (size_t i = 0; i < j.size(); ++i)
        if (!j[i].is_number()) return Numbers::WrongType;
    for (size_t i = 0; i < j.size(); ++i)
        if (!finite(j[i], out[i])) return Numbers::OutOfRange;
    return Numbers::Ok;
}
// Repeats kMaxMagnitude as text, so the two have to change together.
const std::string kRange = " from -1e9 to 1e9";
// The message for a list of numbers that did not read; false.
bool badNumbers(Context& c, const Where& w, Numbers why, const std::string& expected) {
    if (why == Numbers::OutOfRange) c.error(w, "out of range, expected numbers" + kRange);
    else c.error(w, "wrong type, expected " + expected);
    return false;
}
}  // namespace

bool readValue(Context& c, const Where& w, const Json& j, float& out) {
    if (!j.is_number()) return wrongType(c, w, "a number");
    if (!finite(j, out)) {
        c.error(w, "out of range, expected a number" + kRange);
        return false;
    }
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, int& out) {
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // This has to come before the signed case, because is_number_integer is also true for unsigned
    // values. Read as signed, 18446744073709551615 would turn into -1 and pass the range test.
    if (j.is_number_unsigned()) {
        if (j.get<unsigned long long>() > static_cast<unsigned long long>(hi)) return wrongType(c, w, "a whole number that fits an int");
        out = static_cast<int>(j.get<unsigned long long>());
        return true;
    }
    if (j.is_number_integer()) {
        const long long v = j.get<long long>();
        if (v < lo || v > hi) return wrongType(c, w, "a whole number that fits an int");
        out = static_cast<int>(v);
        return true;
    }
    // 3.0 is as good as 3; 3.5 is not.
    if (j.is_number_float()) {
        double d = j.get<double>();
        // The bound of 2e9 lies below the largest int, 2147483647, so the cast cannot overflow.
        // Infinity equals its own floor, but the bound stops it.
        if (std::floor(d) == d && std::fabs(d) < 2e9) {
            out = static_cast<int>(d);
            return true;
        }
    }
    return wrongType(c, w, "a whole number");
}

bool readValue(Context& c, const Where& w, const Json& j, bool& out) {
    if (!j.is_boolean()) return wrongType(c, w, "true or false");
    out = j.get<bool>();
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, std::string& out) {
    if (!j.is_string()) return wrongType(c, w, "a string");
    out = j.get<std::string>();
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, Vec2& out) {
    float v[2];
    if (Numbers n = numbers(j, 2, 2, v); n != Numbers::Ok) return badNumbers(c, w, n, "[x, y]");
    out = {v[0], v[1]};
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, Vec3& out) {
    // z starts at 0 and stays there when only two numbers are given, so [3, 4] reads as (3, 4, 0).
    float v[3] = {0, 0, 0};
    if (Numbers n = numbers(j, 2, 3, v); n != Numbers::Ok) return badNumbers(c, w, n, "[x, y] or [x, y, z]");
    out = {v[0], v[1], v[2]};
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, Color& out) {
    if (j.is_string()) {
        // Parsed into a local so that a bad string leaves `out` alone. It then falls through to
        // the message at the end, as does a list of the wrong shape.
        Color parsed;
        if (parseHexColor(j.get_ref<const std::string&>().c_str(), parsed)) {
            out = parsed;
            return true;
        }
    } else {
        float v[4] = {0, 0, 0, 1};
        Numbers n = numbers(j, 4, 4, v);
        // The expected text can be empty because badNumbers does not use it for a range error.
        if (n == Numbers::OutOfRange) return badNumbers(c, w, n, "");
        if (n == Numbers::Ok) {
            out = {v[0], v[1], v[2], v[3]};
            return true;
        }
    }
    return wrongType(c, w, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])");
}

bool readValue(Context& c, const Where& w, const Json& j, SortingLayer& out) {
    std::string name;
    if (!readValue(c, w, j, name)) return false;
    if (parseSortingLayer(name, out)) return true;
    c.error(w, "unknown sorting layer \"" + name + "\"");
    return false;
}

bool readValue(Context& c, const Where& w, const Json& j, FloatRange& out) {
    if (j.is_number()) {
        // A single number sets both ends, so 2 reads as min 2 and max 2. Going through a local
        // keeps both ends unchanged if the number is out of range.
        float one = 0;
        if (!readValue(c, w, j, one)) return false;
        out.min = out.max = one;
        return true;
    }
    float v[2];
    if (Numbers n = numbers(j, 2, 2, v); n != Numbers::Ok) return badNumbers(c, w, n, "a number or [min, max]");
    out = {v[0], v[1]};
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, std::vector<Vec2>& out) {
    if (!j.is_array()) return wrongType(c, w, "a list of [x, y]");
    std::vector<Vec2> points;
    bool ok = true;
    // Reads on after a bad point so that each one is reported, but `out` is replaced only when all
    // are good. An empty list is accepted and clears it.
    for (size_t i = 0; i < j.size(); ++i) {
        Vec2 p;
        if (readValue(c, w[i], j[i], p)) points.push_back(p);
        else ok = false;
    }
    if (ok) out = std::move(points);
    return ok;
}

bool readAsset(Context& c, const Where& w, const Json& j, std::string& out) {
    std::string path;
    if (!readValue(c, w, j, path) || !c.checkAsset(w, path)) return false;
    out = std::move(path);
    return true;
}

Keys::Keys(Context& c, Where where, const Json& j) : ctx_(c), where_(std::move(where)) {
    // Only a pointer is kept, so `j` has to outlive this object. For anything but an object it
    // stays null, which makes take return null and finish do nothing, so the one message here is
    // not followed by others.
    if (j.is_object()) json_ = &j;
    else wrongType(c, where_, "an object");
}

const Json* Keys::take(const char* key) {
    if (!json_) return nullptr;
    auto it = json_->find(key);
    if (it == json_->end()) return nullptr;
    // Only keys that are present get recorded, and taking one twice does no harm. A key whose
    // value is null counts as present.
    taken_.emplace_back(key);
    return &*it;
}

void Keys::finish() {
    if (!json_) return;
    // A key that was taken but held a wrong value is not reported again here; only keys that were
    // never taken are unknown.
    for (auto it = json_->begin(); it != json_->end(); ++it)
        if (std::find(taken_.begin(), taken_.end(), it.key()) == taken_.end()) ctx_.error(at(it.key().c_str()), "unknown key");
}

}  // namespace td::scenefile
