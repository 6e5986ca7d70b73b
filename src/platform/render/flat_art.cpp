/*
 * Decides from an SVG's text whether it is one plain rectangle filling its view, and if so gives
 * its colour. The file lookup reads a bounded piece of the file and hands it to the text check,
 * which splits it into tags and then tests structure, attributes, geometry and paint in turn.
 * Whatever a step does not recognise gives nullopt, so doubt means the drawing is treated as real
 * art. Answers for files, nullopt included, stay in a map for the life of the process.
 */
#include "platform/render/flat_art.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace td {

namespace {
constexpr size_t kMaxFlatSvgBytes = 4096;  // a single rect is tiny; anything bigger is real art

struct Tag {
    std::string name;
    std::map<std::string, std::string> attrs;
    bool closing = false;
};

// Splits the markup into tags, dropping comments, the XML declaration and whitespace. False when
// it holds text or anything this small reader does not know: such a file is not flat.
bool readTags(const std::string& s, std::vector<Tag>& out) {
    size_t i = 0;
    while (i < s.size()) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) { ++i; continue; }
        if (s[i] != '<') return false;
        if (s.compare(i, 4, "<!--") == 0) {
            size_t e = s.find("-->", i + 4);
            if (e == std::string::npos) return false;
            i = e + 3;
            continue;
        }
        if (s.compare(i, 2, "<?") == 0) {
            size_t e = s.find("?>", i + 2);
            if (e == std::string::npos) return false;
            i = e + 2;
            continue;
        }
        size_t e = s.find('>', i);
        if (e == std::string::npos) return false;
        std::string body = s.substr(i + 1, e - i - 1);
        i = e + 1;
        Tag t;
        if (!body.empty() && body[0] == '/') {
            t.closing = true;
            body.erase(0, 1);
        }
        // The slash of a self-closed tag is dropped without a mark, so <rect/> yields one opening
        // tag and <rect></rect> yields two tags; the caller accepts both forms.
        if (!body.empty() && body.back() == '/') body.pop_back();
        size_t p = 0;
        while (p < body.size() && !std::isspace(static_cast<unsigned char>(body[p]))) ++p;
        t.name = body.substr(0, p);
        while (p < body.size()) {
            while (p < body.size() && std::isspace(static_cast<unsigned char>(body[p]))) ++p;
            if (p >= body.size()) break;
            size_t eq = body.find('=', p);
            if (eq == std::string::npos || eq + 1 >= body.size()) return false;
            std::string key = body.substr(p, eq - p);
            while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
            size_t q = eq + 1;
            while (q < body.size() && std::isspace(static_cast<unsigned char>(body[q]))) ++q;
            // Either quote character may open a value, and the same one must close it. An unquoted
            // value makes the whole file not flat.
            if (q >= body.size() || (body[q] != '"' && body[q] != '\'')) return false;
            size_t end = body.find(body[q], q + 1);
            if (end == std::string::npos) return false;
            // A repeated attribute overwrites the earlier value.
            t.attrs[key] = body.substr(q + 1, end - q - 1);
            p = end + 1;
        }
        out.push_back(std::move(t));
    }
    return true;
}

// A missing key succeeds with the fallback; a key that is present but unreadable fails, so the
// caller can tell the two apart. An empty value fails too, because strtof then consumes nothing.
bool number(const std::map<std::string, std::string>& a, const char* key, float fallback, float& out) {
    auto it = a.find(key);
    if (it == a.end()) {
        out = fallback;
        return true;
    }
    char* end = nullptr;
    out = std::strtof(it->second.c_str(), &end);
    // "8px" is fine, "50%" or "auto" is not a size this reader checks.
    return end != it->second.c_str() && (*end == 0 || std::string(end) == "px");
}

// An allow list, so an attribute that could change the picture, such as transform, rx or style,
// rules the file out without being understood. Namespace declarations, xmlns and xmlns:xlink
// alike, pass because they draw nothing.
bool onlyKeys(const std::map<std::string, std::string>& a, std::initializer_list<const char*> allowed) {
    for (auto& [k, v] : a) {
        bool ok = k.rfind("xmlns", 0) == 0;
        for (const char* name : allowed) ok = ok || k == name;
        if (!ok) return false;
    }
    return true;
}
}  // namespace

std::optional<Color> flatColorOfSvgText(const std::string& svg) {
    if (svg.size() > kMaxFlatSvgBytes) return std::nullopt;
    std::vector<Tag> tags;
    if (!readTags(svg, tags)) return std::nullopt;
    // <svg> <rect/> </svg>, or with the rect closed by its own tag.
    if (tags.size() == 4 && tags[2].closing && tags[2].name == "rect") tags.erase(tags.begin() + 2);
    if (tags.size() != 3 || tags[0].name != "svg" || tags[0].closing || tags[1].name != "rect" || tags[1].closing ||
        tags[2].name != "svg" || !tags[2].closing)
        return std::nullopt;
    const auto& root = tags[0].attrs;
    const auto& rect = tags[1].attrs;
    if (!onlyKeys(root, {"width", "height", "viewBox", "version"})) return std::nullopt;
    if (!onlyKeys(rect, {"x", "y", "width", "height", "fill", "fill-opacity", "opacity", "stroke"})) return std::nullopt;
    if (auto s = rect.find("stroke"); s != rect.end() && s->second != "none") return std::nullopt;

    // The view is the viewBox if there is one, otherwise 0,0 to the root's width and height. A
    // root with neither leaves zero sizes, which the vw and vh test below turns away.
    float vx = 0, vy = 0, vw = 0, vh = 0;
    if (auto vb = root.find("viewBox"); vb != root.end()) {
        std::istringstream in(vb->second);
        std::string a, b, c, d;
        if (!(in >> a >> b >> c >> d)) return std::nullopt;
        auto f = [](const std::string& t) { return std::strtof(t.c_str(), nullptr); };
        // Commas may separate the numbers too.
        vx = f(a), vy = f(b), vw = f(c), vh = f(d);
    } else if (!number(root, "width", 0, vw) || !number(root, "height", 0, vh)) {
        return std::nullopt;
    }
    float x = 0, y = 0, w = 0, h = 0;
    if (!number(rect, "x", 0, x) || !number(rect, "y", 0, y) || !number(rect, "width", 0, w) ||
        !number(rect, "height", 0, h))
        return std::nullopt;
    // The tolerance grows with the expected value but not below 1e-4: a view 1000 wide allows the
    // rect to be 0.1 off, one 8 wide only 0.0008.
    auto same = [](float p, float q) { return std::fabs(p - q) <= 1e-4f * std::max(1.0f, std::fabs(q)); };
    // Written as a negated "greater than zero" so that a NaN from strtof is refused as well.
    if (!(vw > 0 && vh > 0) || !same(x, vx) || !same(y, vy) || !same(w, vw) || !same(h, vh)) return std::nullopt;

    auto fill = rect.find("fill");
    Color c{0, 0, 0, 1};  // SVG's default fill is black
    // A fill that parseHexColor does not accept means not flat, rather than a fall back to black.
    if (fill != rect.end() && !parseHexColor(fill->second.c_str(), c)) return std::nullopt;
    // Both opacities multiply into the alpha, each clamped to 0..1 first: 0.5 and 0.5 leave a
    // quarter of it.
    for (const char* key : {"fill-opacity", "opacity"}) {
        float o = 1;
        if (!number(rect, key, 1, o)) return std::nullopt;
        c.a *= std::clamp(o, 0.0f, 1.0f);
    }
    return c;
}

std::optional<Color> flatColorOfFile(const std::string& path) {
    // A file changed on disk after its first lookup keeps its old answer. The map has no lock, so
    // calls must not overlap between threads.
    static std::map<std::string, std::optional<Color>> known;
    if (auto it = known.find(path); it != known.end()) return it->second;
    std::optional<Color> c;
    if (path.size() > 4 && (path.compare(path.size() - 4, 4, ".svg") == 0 || path.compare(path.size() - 4, 4, ".SVG") == 0)) {
        std::ifstream in(path, std::ios::binary);
        // One byte over the limit is enough to tell: a larger file fills all 4097 bytes and the
        // size check in flatColorOfSvgText refuses it, with no need to read the rest.
        std::string text(kMaxFlatSvgBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
        if (!text.empty()) c = flatColorOfSvgText(text);
    }
    known.emplace(path, c);
    return c;
}

}  // namespace td
