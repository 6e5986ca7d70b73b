// The grown-ups' way home from a gameplay scene: a small button in a corner that goes to the menu,
// through a fade, once it has been held for a second; its ring fills while it is held. A child's
// tap lets go long before that and does nothing, so the scene goes on.
#pragma once
#include <string>

#include "platform/scene/script.h"

namespace td {

class HomeButton : public Script {
public:
    TD_SCRIPT(HomeButton)
    void bind(Fields& f) override;
    void update() override;

    ObjRef ring;  // an image with a radial fill over the button
    std::string homeScene;
    float holdSeconds = 1;

    float held = 0;
    bool leaving = false;

private:
    Routine goHome();
};

}  // namespace td
