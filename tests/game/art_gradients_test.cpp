// The game's vector art: every gradient spans the shape it paints. The rasteriser reads a plain
// number in a gradient over the shape's box ("objectBoundingBox", the default) as pixels, so
// x2="1" there, like a user-space gradient a pixel long, paints one flat colour with a line of the
// first colour on its edge.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <span>
#include <sstream>
#include <string>

#include "platform/core/assets.h"

namespace td {
namespace {

std::map<std::string, std::string> attributes(const std::string& tag) {
    static const std::regex attr(R"re(([A-Za-z0-9:]+)="([^"]*)")re");
    std::map<std::string, std::string> out;
    for (std::sregex_iterator it(tag.begin(), tag.end(), attr), end; it != end; ++it) out[(*it)[1]] = (*it)[2];
    return out;
}

// Why the gradient tag paints wrong, or "" when it is fine.
std::string gradientFault(bool linear, const std::map<std::string, std::string>& a) {
    auto units = a.find("gradientUnits");
    const bool box = units == a.end() || units->second == "objectBoundingBox";
    const char* linearKeys[] = {"x1", "y1", "x2", "y2"};
    const char* radialKeys[] = {"cx", "cy", "r", "fx", "fy"};
    if (box) {
        for (const char* k : linear ? std::span<const char*>(linearKeys) : std::span<const char*>(radialKeys))
            if (auto it = a.find(k); it != a.end() && (it->second.empty() || it->second.back() != '%'))
                return std::string(k) + "=\"" + it->second + "\" over the shape's box is read as pixels";
        return "";
    }
    auto num = [&](const char* k) { return a.contains(k) ? std::stof(a.at(k)) : 0.0f; };
    if (linear) {
        if (std::hypot(num("x2") - num("x1"), num("y2") - num("y1")) < 2) return "under two pixels long";
    } else if (num("r") < 2) {
        return "a radius under two pixels";
    }
    return "";
}

TEST(ArtGradients, EveryGradientSpansWhatItPaints) {
    const std::filesystem::path art = std::filesystem::path(Assets::findBesideExecutable()) / "art";
    ASSERT_TRUE(std::filesystem::is_directory(art));
    static const std::regex tag(R"re(<(linear|radial)Gradient\b[^>]*>)re");
    for (const auto& e : std::filesystem::recursive_directory_iterator(art)) {
        if (e.path().extension() != ".svg") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        for (std::sregex_iterator it(svg.begin(), svg.end(), tag), end; it != end; ++it) {
            const std::string t = (*it)[0];
            auto a = attributes(t);
            EXPECT_EQ(gradientFault((*it)[1] == "linear", a), "")
                << std::filesystem::relative(e.path(), art).string() << ": " << a["id"];
        }
    }
}

}  // namespace
}  // namespace td
