// The number rules of the blackboard games, kept apart from the scenes so they can be checked on
// their own.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace td {
class Random;

namespace minigame {

// The operands of a sum or difference from two draws: the larger first, the smaller second, and
// for equal draws the first and one less, so the second is always smaller and a difference is
// never negative: (4, 4) gives (4, 3), (1, 1) gives (1, 0).
std::pair<int, int> orderOperands(int a, int b);

// `count` numbers that are not `answer`, all different, none below `lowest`, as close to the answer
// as they can be (within `spread` on either side first, then further out). A wrong box then looks
// like a fair guess: an answer of 12 is not the only two-digit number on the board.
std::vector<int> distractors(int answer, int count, Random& random, int spread = 2, int lowest = 0);

// "7" -> 7, " 12 " -> 12; anything else (empty, "+", "3a") is no number.
std::optional<int> wholeNumber(const std::string& text);

}  // namespace minigame
}  // namespace td
