/*
 * Finds the icon service's object and switches the canvas on it.
 */
#include "scenes/shell/menu/icon_canvas.h"

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "services/promo/server_icon_ad.h"

namespace td::icon_canvas {

ObjRef find() {
    ServerIconAD* s = ServerIconAD::serverAdInstance();
    return s ? s->object()->ref() : ObjRef{};
}

void setVisible(const ObjRef& canvas, bool visible) {
    Object* o = canvas.get();
    if (!o || !o->canvas) return;
    ServerIconAD* s = o->script<ServerIconAD>();
    // Hiding takes effect whatever the service's state; showing also needs the service on this
    // object to be live.
    o->canvas->enabled = visible && s && s->live();
}

}  // namespace td::icon_canvas
