#include "platform/scene/files/click_binding.h"

#include "platform/scene/object.h"
#include "platform/scene/script.h"

namespace td {

void bindClick(ClickAction& action, Object& target, Script& script) {
    action.targetObject = target.ref();
    // Scripts live exactly as long as their object, so a live handle vouches for the pointer.
    action.call = [ref = target.ref(), s = &script, method = action.method, arg = action.arg] {
        if (ref.get()) s->callMethod(method, arg);
    };
}

}  // namespace td
