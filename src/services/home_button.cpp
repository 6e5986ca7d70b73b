#include "services/home_button.h"

#include "platform/engine.h"
#include "platform/render/ui.h"
#include "platform/scene/object.h"
#include "services/screen_fader.h"
#include "services/sound.h"

namespace td {

void HomeButton::bind(Fields& f) {
    f.field("ring", ring)
        .field("homeScene", homeScene)
        .field("holdSeconds", holdSeconds).optional()
        .field("held", held).state()
        .field("leaving", leaving).state();
}

void HomeButton::update() {
    if (leaving) return;
    Object* o = object();
    const Input& in = engine().input;
    Rect r;
    // Held on the button itself: sliding off it lets go, as it does on any button.
    bool holding = o->button && o->button->pressed && in.touchHeld() && widgetScreenRect(engine(), *o, r) &&
                   r.contains(in.touchPosition());
    held = holding ? held + engine().time.unscaledDeltaTime : 0;  // real time: it works in a paused scene too
    if (Object* g = ring.get(); g && g->image) g->image->setFillAmount(held / holdSeconds);
    if (held < holdSeconds) return;
    leaving = true;
    sound::click();
    startRoutine(goHome());
}

Routine HomeButton::goHome() {
    co_await coverScreen();
    engine().scenes.load(homeScene);
}

}  // namespace td
