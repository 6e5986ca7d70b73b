// The object a callback works on. A callback bound to a receiver is skipped, quietly, once that
// object is gone, whoever else is still alive:
//
//   tween::move(hand, p, 1).onComplete(*this, [this] { showNext(); });  // *this: a script
//   sequence.call(shadowRef, [shadowRef] { shadowRef->setActive(true); });
#pragma once
#include <functional>

#include "platform/scene/handle.h"

namespace td {

class Object;
class Script;

class Receiver {
public:
    // Implicit on purpose: a call site names the receiver as it has it at hand.
    Receiver(const Object& object);  // NOLINT(google-explicit-constructor)
    Receiver(const Object* object);  // NOLINT(google-explicit-constructor)
    Receiver(ObjRef object) : ref_(object) {}  // NOLINT(google-explicit-constructor)
    Receiver(const Script& script);  // NOLINT(google-explicit-constructor): the script's object
    ObjRef ref() const { return ref_; }

    // `fn` wrapped so that it runs only while the receiver exists. An empty receiver never runs it.
    std::function<void()> bind(std::function<void()> fn) const;

private:
    ObjRef ref_;
};

}  // namespace td
