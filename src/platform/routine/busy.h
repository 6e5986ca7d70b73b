// A busy lock: held while any of its tokens lives. It replaces hand-kept "stop" flags, which a
// cut-off chain of callbacks would leave set for ever.
//
//   Busy busy;                                   // a member of the scene script
//   if (busy.held()) return;                     // the touch step ignores touches meanwhile
//   sequence().then(...).holds(busy.hold());     // held until the sequence ends, is killed or its owner goes
//   Busy::Token t = busy.hold();                 // in a routine: held until it ends or is cancelled
//
// Tokens may outlive their lock (a kept object's routine holding a token of a scene that went):
// a token of a destroyed lock releases nothing.
#pragma once
#include <memory>

namespace td {

class Sequence;
struct BusyState;

class Busy {
public:
    class Token {
    public:
        Token() = default;
        Token(Token&& o) noexcept = default;
        Token& operator=(Token&& o) noexcept;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        ~Token() { release(); }

        void release();  // early; idempotent
        bool holding() const { return !count_.expired(); }

    private:
        explicit Token(const std::shared_ptr<BusyState>& count) : count_(count) {}
        std::weak_ptr<BusyState> count_;
        friend class Busy;
    };

    Busy();
    ~Busy();
    // One lock per owner: a copy would share or split the count, and both are wrong.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

    [[nodiscard]] Token hold();
    // Held until `sequence` ends, is killed or its owner goes; nothing when it is no longer active.
    void holdDuring(const Sequence& sequence);
    bool held() const;
    int count() const;
    // Kept equal to held() at every change, for a flag the state dump shows by name.
    void mirrorInto(bool* flag);

private:
    std::shared_ptr<BusyState> count_;
};

}  // namespace td
