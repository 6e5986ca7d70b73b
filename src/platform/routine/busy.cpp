#include "platform/routine/busy.h"

#include <utility>

#include "platform/tween/sequence.h"

namespace td {

Busy::Token& Busy::Token::operator=(Token&& o) noexcept {
    if (this != &o) {
        release();
        count_ = std::exchange(o.count_, {});
    }
    return *this;
}

void Busy::Token::release() {
    if (auto c = count_.lock()) --*c;
    count_.reset();
}

Busy::Token Busy::hold() {
    ++*count_;
    return Token(count_);
}

void Busy::holdDuring(const Sequence& sequence) { sequence.holds(hold()); }

}  // namespace td
