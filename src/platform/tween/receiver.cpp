/*
 * Stores a ref to the object and checks it at each call, not when binding.
 */
#include "platform/tween/receiver.h"

#include "platform/scene/object.h"
#include "platform/scene/script.h"

namespace td {

Receiver::Receiver(const Object& object) : ref_(object.ref()) {}
Receiver::Receiver(const Object* object) : ref_(object) {}
Receiver::Receiver(const Script& script) : ref_(script.object()) {}

std::function<void()> Receiver::bind(std::function<void()> fn) const {
    // An empty function stays empty, so callers can still test for it.
    if (!fn) return {};
    return [r = ref_, fn = std::move(fn)] {
        if (r.get()) fn();
    };
}

}  // namespace td
