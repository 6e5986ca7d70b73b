// The scene's input lock. While any token lives the world takes no new touch; the token goes
// with whatever holds it: a sequence that ends or is killed, a routine that returns or is
// cancelled with its object, a lambda that is dropped. So no scene can forget to unlock.
//
//   auto token = busy();                      // in a routine: held until it returns
//   lockDuring(sequence().then(...));         // held until the sequence is over, however it ends
#pragma once
#include <memory>

namespace td {

class BusyLock;

// Copyable: the lock is released when the last copy of a token goes.
class BusyToken {
public:
    BusyToken() = default;
    bool holds() const { return static_cast<bool>(hold_); }
    void release() { hold_.reset(); }

private:
    struct Hold;
    explicit BusyToken(std::shared_ptr<Hold> h) : hold_(std::move(h)) {}
    std::shared_ptr<Hold> hold_;
    friend class BusyLock;
};

class BusyLock {
public:
    BusyLock();
    ~BusyLock();
    BusyLock(const BusyLock&) = delete;
    BusyLock& operator=(const BusyLock&) = delete;

    BusyToken hold();
    bool held() const;
    // Kept equal to held() at every change, for a field the state dump shows by name.
    void mirrorInto(bool* flag);

private:
    struct State;
    std::shared_ptr<State> state_;
    friend struct BusyToken::Hold;
};

}  // namespace td
