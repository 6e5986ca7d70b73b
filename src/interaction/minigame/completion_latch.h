// "All done" exactly once. A game whose successes may overlap (the child places the next object
// while the last one still bounces) counts the successes that have *finished*, not the items left
// in its lists, so the next button shows once, after the last bounce, never early and never twice.
//
//   CompletionLatch done_{static_cast<int>(arrayOfObjects.size())};
//   ...at the end of each success sequence:
//   if (done_.finishOne()) revealNextButton();
#pragma once

namespace td {

class CompletionLatch {
public:
    CompletionLatch() = default;
    explicit CompletionLatch(int tasks) : left_(tasks) {}
    void expect(int tasks) {
        left_ = tasks;
        fired_ = false;
    }
    // One task has finished. True exactly once: for the one that leaves none.
    bool finishOne() {
        if (fired_ || left_ <= 0) return false;
        if (--left_ > 0) return false;
        fired_ = true;
        return true;
    }
    bool fired() const { return fired_; }
    int left() const { return left_; }

private:
    int left_ = 0;
    bool fired_ = false;
};

}  // namespace td
