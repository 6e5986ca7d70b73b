// The number rules and the completion latch the blackboard games share.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "interaction/minigame/completion_latch.h"
#include "interaction/minigame/numbers.h"
#include "platform/core/random.h"
#include "support/cases.h"

namespace td {
namespace {

// The two numbers as drawn, followed by the pair expected from them.
struct OperandCase : testing::NamedCase {
    int a, b, first, second;
};
class Operands : public ::testing::TestWithParam<OperandCase> {};

// The second number always ends up smaller than the first. Unequal draws are only sorted, so 3 and
// 7 give 7 and 3, while equal ones lower the second, so 4 and 4 give 4 and 3.
TEST_P(Operands, TheLargerComesFirstAndEqualDrawsGiveOneLess) {
    const auto& c = GetParam();
    EXPECT_EQ(minigame::orderOperands(c.a, c.b), std::make_pair(c.first, c.second));
}
INSTANTIATE_TEST_SUITE_P(Draws, Operands,
                         ::testing::Values(OperandCase{{"FourAndFour"}, 4, 4, 4, 3}, OperandCase{{"OneAndOne"}, 1, 1, 1, 0},
                                           OperandCase{{"SmallerFirst"}, 3, 7, 7, 3}, OperandCase{{"LargerFirst"}, 9, 8, 9, 8},
                                           OperandCase{{"NineAndNine"}, 9, 9, 9, 8}),
                         testing::CaseName{});

TEST(AnswerChoices, TwoDistinctWrongNumbersNearTheAnswerForEveryAnswerTheMachineMakes) {
    // A fixed seed makes every run draw the same numbers, so a failure can be repeated.
    Random random(3);
    // The limits are the sums of the outermost pairs above: 1 + 0 = 1 and 9 + 8 = 17.
    for (int answer = 1; answer <= 17; ++answer) {
        for (int round = 0; round < 40; ++round) {
            std::vector<int> wrong = minigame::distractors(answer, 2, random);
            ASSERT_EQ(wrong.size(), 2u);
            // Three entries in the set mean that the wrong numbers differ from each other and from
            // the answer.
            std::set<int> all{answer, wrong[0], wrong[1]};
            EXPECT_EQ(all.size(), 3u) << "answer " << answer;
            for (int w : wrong) {
                EXPECT_GE(w, 0);
                EXPECT_LE(std::abs(w - answer), 2) << "answer " << answer;
            }
        }
    }
}

// Nothing below 0 is offered, so an answer of 0 has only 1 and 2 within reach. For five choices
// around 1, distance 1 gives 0 and 2, distance 2 adds only 3, and the search widens to 4 and 5.
TEST(AnswerChoices, AnAnswerAtTheBottomLooksUpwardsAndManyChoicesWidenTheRing) {
    Random random(5);
    std::vector<int> wrong = minigame::distractors(0, 2, random);
    // The choices come in random order, so they are sorted before being compared.
    std::sort(wrong.begin(), wrong.end());
    EXPECT_EQ(wrong, (std::vector<int>{1, 2}));
    wrong = minigame::distractors(1, 5, random);
    std::sort(wrong.begin(), wrong.end());
    EXPECT_EQ(wrong, (std::vector<int>{0, 2, 3, 4, 5}));
}

// Spaces around the digits are accepted, but a sign, a letter, or no digit at all gives an empty
// result instead of 0, so callers can tell "no number" from a real zero.
TEST(WholeNumbers, OnlyPlainDigitsReadAsANumber) {
    EXPECT_EQ(minigame::wholeNumber("7"), 7);
    EXPECT_EQ(minigame::wholeNumber(" 12 "), 12);
    EXPECT_EQ(minigame::wholeNumber("0"), 0);
    for (const char* no : {"", "+", "3a", "-2", " "}) EXPECT_FALSE(minigame::wholeNumber(no).has_value()) << no;
}

// finishOne returns true for exactly one call, the third of three here, so whatever hangs on it
// runs once even if a further task reports in.
TEST(CompletionLatch, FiresOnceForTheLastOfItsTasks) {
    CompletionLatch latch(3);
    EXPECT_FALSE(latch.finishOne());
    EXPECT_FALSE(latch.finishOne());
    EXPECT_TRUE(latch.finishOne());
    EXPECT_FALSE(latch.finishOne()) << "a late success does not fire again";
    EXPECT_TRUE(latch.fired());
    // With no tasks there is no last one, so finishOne gives false here as well.
    CompletionLatch none(0);
    EXPECT_FALSE(none.finishOne());
}

}  // namespace
}  // namespace td
