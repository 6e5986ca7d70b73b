// Marks its object to survive scene loads. It has no guard against copies, so it belongs on
// objects of a scene that is loaded once per run.
#pragma once
#include "platform/scene/script.h"

namespace td {

class DontDestroy : public Script {
public:
    TD_SCRIPT(DontDestroy)
    void awake() override;
};

}  // namespace td
