#include "interaction/busy_lock.h"

namespace td {

struct BusyLock::State {
    int count = 0;
    bool* mirror = nullptr;
    void publish() const {
        if (mirror) *mirror = count > 0;
    }
};

// A token of a lock that is gone releases nothing: the state outlives the lock.
struct BusyToken::Hold {
    std::shared_ptr<BusyLock::State> state;
    ~Hold() {
        --state->count;
        state->publish();
    }
};

BusyLock::BusyLock() : state_(std::make_shared<State>()) {}

BusyLock::~BusyLock() { state_->mirror = nullptr; }

BusyToken BusyLock::hold() {
    ++state_->count;
    state_->publish();
    auto h = std::make_shared<BusyToken::Hold>();
    h->state = state_;
    return BusyToken(std::move(h));
}

bool BusyLock::held() const { return state_->count > 0; }

void BusyLock::mirrorInto(bool* flag) {
    state_->mirror = flag;
    state_->publish();
}

}  // namespace td
