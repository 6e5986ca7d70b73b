// A gentle, endless grow-and-shrink that draws a child's eye to a button when it appears.
#pragma once
#include "platform/scene/script.h"

namespace td {

class Pulse : public Script {
public:
    TD_SCRIPT(Pulse)
    void bind(Fields& f) override;
    void start() override;
    float growTo = 1.08f;  // of the scale it was built with
    float period = 0.7f;   // seconds for one grow (and as long to shrink)
};

}  // namespace td
