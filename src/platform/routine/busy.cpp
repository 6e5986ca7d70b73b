/*
 * Counts a lock's live tokens in a shared BusyState: hold() adds one, releasing a token takes one
 * away, and each change refreshes the mirrored flag.
 */
#include "platform/routine/busy.h"

#include <utility>

#include "platform/tween/sequence.h"

namespace td {

struct BusyState {
    int count = 0;
    bool* mirror = nullptr;
    void change(int by) {
        count += by;
        if (mirror) *mirror = count > 0;
    }
};

Busy::Busy() : count_(std::make_shared<BusyState>()) {}
Busy::~Busy() = default;  // tokens hold the state weakly: once the lock goes, they release nothing

bool Busy::held() const { return count_->count > 0; }
int Busy::count() const { return count_->count; }

void Busy::mirrorInto(bool* flag) {
    count_->mirror = flag;
    // A change of zero writes the present state into the new flag at once.
    count_->change(0);
}

Busy::Token& Busy::Token::operator=(Token&& o) noexcept {
    if (this != &o) {
        release();
        count_ = std::exchange(o.count_, {});
    }
    return *this;
}

void Busy::Token::release() {
    // Resetting afterwards makes a second release find nothing, so one token never counts down
    // twice.
    if (auto c = count_.lock()) c->change(-1);
    count_.reset();
}

Busy::Token Busy::hold() {
    count_->change(1);
    return Token(count_);
}

void Busy::holdDuring(const Sequence& sequence) { sequence.holds(hold()); }

}  // namespace td
