// On the strip of grass below the trampoline's mat: a child that reaches it has missed the
// trampoline.
#pragma once
#include "platform/scene/script.h"

namespace td {

class deadLineScript : public Script {
public:
    TD_SCRIPT(deadLineScript)
    void awake() override { contactTags = {"Character"}; }
    void onTriggerEnter(Object* other) override;
};

}  // namespace td
