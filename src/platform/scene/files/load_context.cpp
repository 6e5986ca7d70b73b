#include "platform/scene/files/load_context.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace td::scenefile {

bool parseJson(const std::string& text, Json& out, std::string& error) {
    try {
        out = Json::parse(text, nullptr, true, /*ignore_comments*/ true);
        return true;
    } catch (const Json::parse_error& e) {
        // Line and column from the byte offset, so the message does not depend on the library's wording.
        size_t end = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        int line = 1, column = 1;
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string reason = e.what();
        if (size_t p = reason.find("column "); p != std::string::npos)
            if (size_t colon = reason.find(": ", p); colon != std::string::npos) reason = reason.substr(colon + 2);
        error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": bad JSON (" + reason + ")";
        return false;
    }
}

bool readJsonFile(const Assets& assets, const std::string& relative, Json& out, std::string& error) {
    std::ifstream in(assets.path(relative), std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseJson(text.str(), out, error);
}

Where Where::operator/(std::string_view k) const {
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
bool wrongType(Context& c, const Where& w, const char* expected) {
    c.error(w, std::string("wrong type, expected ") + expected);
    return false;
}
bool numbers(const Json& j, size_t lo, size_t hi, float* out) {
    if (!j.is_array() || j.size() < lo || j.size() > hi) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace

bool readValue(Context& c, const Where& w, const Json& j, float& out) {
    if (!j.is_number()) return wrongType(c, w, "a number");
    out = j.get<float>();
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, int& out) {
    if (j.is_number_integer()) {
        out = j.get<int>();
        return true;
    }
    // 3.0 is as good as 3; 3.5 is not.
    if (j.is_number_float()) {
        double d = j.get<double>();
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
    if (!numbers(j, 2, 2, v)) return wrongType(c, w, "[x, y]");
    out = {v[0], v[1]};
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, Vec3& out) {
    float v[3] = {0, 0, 0};
    if (!numbers(j, 2, 3, v)) return wrongType(c, w, "[x, y] or [x, y, z]");
    out = {v[0], v[1], v[2]};
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, Color& out) {
    if (j.is_string()) {
        Color parsed;
        if (parseHexColor(j.get_ref<const std::string&>().c_str(), parsed)) {
            out = parsed;
            return true;
        }
    } else {
        float v[4] = {0, 0, 0, 1};
        if (numbers(j, 4, 4, v)) {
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
        out.min = out.max = j.get<float>();
        return true;
    }
    float v[2];
    if (!numbers(j, 2, 2, v)) return wrongType(c, w, "a number or [min, max]");
    out = {v[0], v[1]};
    return true;
}

bool readValue(Context& c, const Where& w, const Json& j, std::vector<Vec2>& out) {
    if (!j.is_array()) return wrongType(c, w, "a list of [x, y]");
    std::vector<Vec2> points;
    bool ok = true;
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
    if (j.is_object()) json_ = &j;
    else wrongType(c, where_, "an object");
}

const Json* Keys::take(const char* key) {
    if (!json_) return nullptr;
    auto it = json_->find(key);
    if (it == json_->end()) return nullptr;
    taken_.emplace_back(key);
    return &*it;
}

void Keys::finish() {
    if (!json_) return;
    for (auto it = json_->begin(); it != json_->end(); ++it)
        if (std::find(taken_.begin(), taken_.end(), it.key()) == taken_.end()) ctx_.error(at(it.key().c_str()), "unknown key");
}

}  // namespace td::scenefile
