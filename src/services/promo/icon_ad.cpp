/*
 * Turns the body of the publisher's list into checked IconAd records. readIconList trims the text,
 * bounds its nesting, parses it, and hands each element to readRecord, which checks types first
 * and addresses second. A fault in the body as a whole ends the read with ok false, while a fault
 * in one record adds a line to problems and moves on. Nothing here logs or fetches: the caller
 * decides what to do with the result.
 */
#include "services/promo/icon_ad.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace td::promo {

namespace {
using Json = nlohmann::json;
constexpr int kMaxNesting = 16;

// The byte-order mark is looked for before white space is cut, so it is dropped only as the very
// first bytes. The result is a view into the caller's text, which must outlive it.
std::string_view trimmed(std::string_view s) {
    if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// How deep arrays and objects nest, strings skipped: a list of flat records needs two levels, and a
// body nested thousands deep is refused before a parser walks it.
int nesting(std::string_view s) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : s) {
        if (inString) {
            // A character after a backslash is passed over, so an escaped quote does not end the
            // string. Brackets inside strings are not counted either: [{"a":"]"}] gives 2.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// A comma right before the closing bracket: drops it, or returns false when there is none.
bool dropTrailingComma(std::string& text) {
    if (text.empty() || text.back() != ']') return false;
    // Walks back over white space from the closing bracket. For `[{"id":1}, ]` it stops just after
    // the comma, and the erase leaves `[{"id":1} ]`.
    size_t i = text.size() - 1;
    while (i > 0 && std::string_view(" \t\r\n").find(text[i - 1]) != std::string_view::npos) --i;
    if (i == 0 || text[i - 1] != ',') return false;
    text.erase(i - 1, 1);
    return true;
}

bool readString(const Json& o, const char* key, std::string& into, std::string& why) {
    auto it = o.find(key);
    if (it == o.end()) return true;  // missing keys keep their defaults
    if (!it->is_string()) {
        why = std::string("\"") + key + "\" is not a string";
        return false;
    }
    into = it->get<std::string>();
    return true;
}

// Fills `ad` field by field and stops at the first fault, with the reason in `why`. On false `ad`
// may be half filled, so the caller must drop it. Missing keys keep the defaults of IconAd: a
// record without "active" is inactive.
bool readRecord(const Json& o, const ListRules& rules, IconAd& ad, std::string& why) {
    if (!o.is_object()) {
        why = "it is not an object";
        return false;
    }
    if (auto it = o.find("id"); it != o.end()) {
        // The 0.5 only fills in for a value that is not a number; the test below refuses that case
        // by type. A fraction such as 2.5 is refused because it changes when cut to an integer.
        double v = it->is_number() ? it->get<double>() : 0.5;
        if (!it->is_number() || v != static_cast<double>(static_cast<long long>(v)) ||
            v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            why = "\"id\" is not a whole number";
            return false;
        }
        ad.id = static_cast<int>(v);
    }
    if (auto it = o.find("active"); it != o.end()) {
        if (!it->is_boolean()) {
            why = "\"active\" is not true or false";
            return false;
        }
        ad.active = it->get<bool>();
    }
    if (!readString(o, "bundle_id", ad.bundle_id, why) || !readString(o, "image_url", ad.image_url, why) ||
        !readString(o, "image_link", ad.image_link, why) || !readString(o, "hit_link", ad.hit_link, why))
        return false;
    if (!ad.active) return true;  // never shown, never fetched: its addresses do not matter
    if (!isPackageName(ad.bundle_id)) {
        why = "\"bundle_id\" is not a package name";
        return false;
    }
    if (!rules.links.allows(ad.image_link)) {
        why = "\"image_link\" is not an https address of an allowed host";
        return false;
    }
    // An empty hit link is fine and means no hit is sent; one that is given must pass the same
    // host check as the image.
    if (!ad.hit_link.empty() && !rules.links.allows(ad.hit_link)) {
        why = "\"hit_link\" is not an https address of an allowed host";
        return false;
    }
    return true;
}
}  // namespace

ListRead readIconList(std::string_view body, const ListRules& rules) {
    ListRead out;
    std::string text(trimmed(body));
    if (nesting(text) > kMaxNesting) {
        out.problems.push_back("the answer nests deeper than " + std::to_string(kMaxNesting) + " levels");
        return out;
    }
    // With exceptions turned off, a failed parse comes back as a discarded value. The comma is
    // dropped only after the strict parse has failed, so a valid body is never altered.
    Json list = Json::parse(text, nullptr, false);
    if (list.is_discarded() && dropTrailingComma(text)) list = Json::parse(text, nullptr, false);
    if (list.is_discarded()) {
        out.problems.push_back("the answer is not JSON");
        return out;
    }
    if (!list.is_array()) {
        out.problems.push_back("the answer is not a JSON list");
        return out;
    }
    // Set before the records are read: an empty list, or one whose records are all skipped, still
    // counts as a list and replaces the previous one.
    out.ok = true;
    for (size_t i = 0; i < list.size(); ++i) {
        // Counts positions in the source list, so skipped and repeated records use up the
        // allowance too.
        if (i >= rules.maxRecords) {
            out.problems.push_back("records after the first " + std::to_string(rules.maxRecords) + " are left out");
            break;
        }
        IconAd ad;
        std::string why;
        if (!readRecord(list[i], rules, ad, why)) {
            out.problems.push_back("record " + std::to_string(i) + " is skipped: " + why);
            continue;
        }
        // One record per id: the later one stands, as it did when both were shown one over the other.
        auto same = std::find_if(out.ads.begin(), out.ads.end(), [&](const IconAd& a) { return a.id == ad.id; });
        if (same != out.ads.end()) {
            out.problems.push_back("record " + std::to_string(i) + " repeats id " + std::to_string(ad.id) + ": it replaces the earlier one");
            // The replacement goes to the end: ids 1, 2, 1 come out as 2, 1. Just records that
            // passed readRecord get this far, so a bad repeat does not push out a good earlier
            // one.
            out.ads.erase(same);
        }
        out.ads.push_back(std::move(ad));
    }
    return out;
}

}  // namespace td::promo
