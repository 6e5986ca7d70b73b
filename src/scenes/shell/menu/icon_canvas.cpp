#include "scenes/shell/menu/icon_canvas.h"

#include "platform/engine.h"
#include "platform/scene/object.h"

namespace td::icon_canvas {
namespace {
constexpr const char* kServiceClass = "ServerIconAD";

Object* findIn(Object& o) {
    if (o.script(kServiceClass)) return &o;
    for (auto& c : o.children())
        if (Object* hit = findIn(*c)) return hit;
    return nullptr;
}
}  // namespace

ObjRef find() {
    if (Scene* s = engine().scenes.current())
        if (Object* o = findIn(s->root())) return o->ref();
    // The service keeps itself alive across scenes, so after the first menu it sits in the kept root.
    if (Object* o = findIn(engine().scenes.kept().root())) return o->ref();
    return {};
}

void setVisible(const ObjRef& canvas, bool visible) {
    if (Object* o = canvas.get(); o && o->canvas) o->canvas->enabled = visible;
}

}  // namespace td::icon_canvas
