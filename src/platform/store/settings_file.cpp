#include "platform/store/settings_file.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace td {

namespace {

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();

// A whole number an int holds. The parser keeps numbers past the signed 64-bit range as unsigned
// ones, which would read back as negative if taken for signed.
bool fitsAnInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kIntMax);
    if (!value.is_number_integer()) return false;
    const long long v = value.get<long long>();
    return v >= kIntMin && v <= kIntMax;
}

size_t skipSpace(const std::string& t, size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    return i;
}

// A file that is not JSON any more (cut short, a stray word typed into it) still holds whole
// entries of the form "name": 12 ended by a comma, a brace or a line break, as our own files write
// them one per line. Those are kept; a name whose value is anything else is set aside; text that
// is neither is skipped.
void salvage(const std::string& t, SettingsText& out) {
    size_t i = 0;
    while ((i = t.find('"', i)) != std::string::npos) {
        size_t j = i + 1;
        bool plain = true;  // our names have no escapes; one with them is not worth guessing at
        while (j < t.size() && t[j] != '"' && static_cast<unsigned char>(t[j]) >= 0x20) {
            if (t[j] == '\\') {
                plain = false;
                ++j;
            }
            ++j;
        }
        if (j >= t.size()) return;  // cut short inside a name
        if (t[j] != '"') {          // a line break inside it: not a name
            i = j;
            continue;
        }
        const std::string key = t.substr(i + 1, j - i - 1);
        size_t k = skipSpace(t, j + 1);
        if (k >= t.size() || t[k] != ':') {  // a string, not a name
            i = j + 1;
            continue;
        }
        k = skipSpace(t, k + 1);
        size_t end = k;
        if (end < t.size() && t[end] == '-') ++end;
        while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
        size_t after = end;
        while (after < t.size() && (t[after] == ' ' || t[after] == '\t')) ++after;
        // The number must be ended: one at the very end of the text may have lost digits.
        const bool ended = after < t.size() && (t[after] == ',' || t[after] == '}' || t[after] == '\n' || t[after] == '\r');
        long long v = 0;
        const auto [ptr, ec] = std::from_chars(t.data() + k, t.data() + end, v);
        if (plain && ended && ec == std::errc{} && ptr == t.data() + end && v >= kIntMin && v <= kIntMax)
            out.values[key] = static_cast<int>(v);
        else
            out.badKeys.push_back(key);
        i = end > k ? end : k;  // a string value is looked at again: it may hide nothing, or a name
    }
}

}  // namespace

SettingsText readSettingsText(const std::string& text) {
    SettingsText out;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if (fitsAnInt(value)) out.values[key] = static_cast<int>(value.get<long long>());
            else out.badKeys.push_back(key);
        }
        return out;
    }
    out.broken = true;
    if (j.is_discarded()) salvage(text, out);  // valid JSON of another shape holds nothing of ours
    return out;
}

}  // namespace td
