/*
 * Makes and reads the whole numbers of the minigames: an ordered pair of operands, a set of wrong
 * answers and a strict parse of a text. The functions share no state; distractors draws its
 * randomness from the generator passed in.
 */
#include "interaction/minigame/numbers.h"

#include <algorithm>
#include <cctype>

#include "platform/core/random.h"

namespace td::minigame {

std::pair<int, int> orderOperands(int a, int b) {
    // Equal operands are pulled apart so the first is larger: 4 and 4 become 4 and 3.
    if (a == b) return {a, a - 1};
    return {std::max(a, b), std::min(a, b)};
}

std::vector<int> distractors(int answer, int count, Random& random, int spread, int lowest) {
    std::vector<int> out;
    // Ring by ring outwards from the answer; each ring's candidates in a random order.
    for (int reach = spread; static_cast<int>(out.size()) < count && reach < spread + 100; ++reach) {
        std::vector<int> ring;
        for (int d = 1; d <= reach; ++d)
            for (int n : {answer - d, answer + d})
                if (n >= lowest && std::find(out.begin(), out.end(), n) == out.end() &&
                    std::find(ring.begin(), ring.end(), n) == ring.end())
                    ring.push_back(n);
        while (!ring.empty() && static_cast<int>(out.size()) < count) {
            auto i = static_cast<size_t>(random.range(0, static_cast<int>(ring.size())));
            out.push_back(ring[i]);
            ring.erase(ring.begin() + static_cast<long>(i));
        }
    }
    return out;
}

std::optional<int> wholeNumber(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    // Nine digits at most, so the sum below stays within a 32-bit int; leading zeros count too.
    if (b == e || e - b > 9) return std::nullopt;
    int v = 0;
    for (size_t i = b; i < e; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

}  // namespace td::minigame
