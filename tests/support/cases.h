// Names for parameterised cases. A case carries a `name` (deriving from NamedCase prints it in
// failure messages too) or prints itself; CaseName turns that into the test's name, so gtest and
// CTest show "Hub/WashroomStages.X/Toilet" rather than the case's raw bytes, the same in every build.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <type_traits>

namespace td::testing {

struct NamedCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& os, const NamedCase& c) { return os << c.name; }
};

// Letters, digits and single underscores, which is all gtest allows in a name.
inline std::string identifier(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
        else if (ch == '-') out += out.empty() || out.back() == '_' ? "minus" : "_minus";
        else if (!out.empty() && out.back() != '_') out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "_" : out;
}

template <class P>
concept Printable = requires(const P& p, std::ostream& os) { os << p; } ||
                    requires(const P& p, std::ostream* os) { PrintTo(p, os); };

template <class P> std::string caseName(const P& p) {
    if constexpr (requires { p.name; }) {
        return identifier(std::string(p.name));
    } else {
        static_assert(std::is_arithmetic_v<P> || Printable<P>,
                      "give the case a `name` (derive it from NamedCase) or a PrintTo");
        return identifier(::testing::PrintToString(p));
    }
}

// The fourth argument of INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return caseName(info.param);
    }
};

}  // namespace td::testing
