// Cross-scene statics: typed handles, the registry's text face, and a new day's reset.
#include <gtest/gtest.h>

#include "platform/scene/statics.h"

namespace td {
namespace {

struct Day {
    static inline Static<bool> visited{"StaticsTest.visited"};
    // The default -1 differs from 0 so that a reset to the start value can be told from plain
    // zeroing.
    static inline Static<int> dish{"StaticsTest.dish", -1};
    static inline Static<int> child{"StaticsTest.child", 0};
};

TEST(Statics, AHandleReadsAndWritesTheRegisteredValue) {
    Statics::add(Day::visited, Statics::Scope::Day);
    Statics::add(Day::dish, Statics::Scope::Day);
    Statics::add(Day::child);
    // 4 and then ++ gives 5, read back below as the text "5", so typed writes and text reads meet
    // in one value.
    Day::dish = 4;
    ++Day::dish;
    std::string text;
    ASSERT_TRUE(Statics::get("StaticsTest.dish", text));
    EXPECT_EQ(text, "5");
    ASSERT_TRUE(Statics::set("StaticsTest.visited", "true"));
    EXPECT_TRUE(Day::visited);
    // Text that is no int is refused, and the old 5 must survive the failed parse.
    EXPECT_FALSE(Statics::set("StaticsTest.dish", "soup"));
    EXPECT_EQ(Day::dish, 5);
}

TEST(Statics, ANewDayResetsOnlyTheDaysFlags) {
    Statics::add(Day::visited, Statics::Scope::Day);
    Statics::add(Day::dish, Statics::Scope::Day);
    // Added without a scope, so resetDay passes it over and its 3 stays until resetAll brings back
    // 0.
    Statics::add(Day::child);
    Day::visited = true;
    Day::dish = 2;
    Day::child = 3;
    Statics::resetDay();
    EXPECT_FALSE(Day::visited);
    EXPECT_EQ(Day::dish, -1) << "back to its program-start value, not to zero";
    EXPECT_EQ(Day::child, 3) << "the chosen child stays for the run";
    Statics::resetAll();
    EXPECT_EQ(Day::child, 0);
}

}  // namespace
}  // namespace td
