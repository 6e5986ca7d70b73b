/*
 * Finds a drawing's shape with a small text search in its <svg> tag, without parsing the document.
 * Width and height are used only as a pair, and otherwise the view box decides. The file version
 * reads just the start of the file, passes it to the text version and keeps the answer in a map
 * shared by all callers.
 */
#include "platform/render/svg_size.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>

namespace td {

namespace {
// The value of attribute `name` in the tag text, or "" when it is not there.
std::string attribute(const std::string& tag, const std::string& name) {
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // "stroke-width"
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return {};
        size_t end = tag.find(tag[p], p + 1);
        if (end == std::string::npos) return {};
        return tag.substr(p + 1, end - p - 1);
    }
    return {};
}

// A plain number or one in px; nullopt for percentages, other units or nothing positive.
std::optional<float> length(const std::string& v) {
    if (v.empty()) return std::nullopt;
    char* end = nullptr;
    float f = std::strtof(v.c_str(), &end);
    std::string rest = end;
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    // "120px" passes, while "50%" leaves "%" and is refused. Writing !(f > 0) also refuses NaN.
    if (end == v.c_str() || !(rest.empty() || rest == "px") || !(f > 0)) return std::nullopt;
    return f;
}
}  // namespace

std::optional<float> svgAspectOfText(const std::string& svg) {
    size_t start = svg.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    size_t end = svg.find('>', start);
    if (end == std::string::npos) return std::nullopt;
    std::string tag = svg.substr(start, end - start);
    auto w = length(attribute(tag, "width")), h = length(attribute(tag, "height"));
    if (w && h) return *w / *h;
    std::string box = attribute(tag, "viewBox");
    // strtof skips blanks but stops at commas, so "0,0,200,100" has to become "0 0 200 100", which
    // gives 2.
    for (char& c : box)
        if (c == ',') c = ' ';
    float v[4] = {0, 0, 0, 0};
    const char* p = box.c_str();
    for (float& x : v) {
        char* e = nullptr;
        x = std::strtof(p, &e);
        if (e == p) return std::nullopt;
        p = e;
    }
    if (!(v[2] > 0 && v[3] > 0)) return std::nullopt;
    return v[2] / v[3];
}

std::optional<float> svgAspectOfFile(const std::string& path) {
    // Failures are remembered too, so a file that is missing or changes later keeps its first
    // answer.
    static std::map<std::string, std::optional<float>> known;
    if (auto it = known.find(path); it != known.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    // The whole <svg> tag must end within these bytes, or the answer is nullopt.
    std::string head(2048, '\0');  // the <svg> tag comes first
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A shorter file ends the read early; gcount tells how much arrived, and the padding is cut
    // off.
    head.resize(static_cast<size_t>(in.gcount()));
    std::optional<float> a = svgAspectOfText(head);
    known.emplace(path, a);
    return a;
}

}  // namespace td
