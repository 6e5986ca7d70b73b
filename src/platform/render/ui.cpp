#include "platform/render/ui.h"

#include <vector>

#include "platform/engine.h"
#include "platform/render/ui_layout.h"
#include "platform/scene/scene.h"

namespace td {

namespace {
bool blocksTouches(const Object& o) {
    if (o.image && o.image->enabled && o.image->raycastTarget) return true;
    return o.text && o.text->enabled && !o.text->text.empty();
}

bool hits(const Object& o, const Affine2& toScreen, Vec2 screen) {
    // A widget squashed to nothing (a pop-up scaled from 0) covers no point.
    if (std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-9f) return false;
    Vec2 half = widgetSize(o) * 0.5f;
    Vec2 p = toScreen.inverse().apply(screen);
    return std::fabs(p.x) <= std::fabs(half.x) && std::fabs(p.y) <= std::fabs(half.y) && half.x != 0 && half.y != 0;
}

Object* buttonOf(Object* o) {
    // The nearest button at or above the widget, stopping at its canvas: a label on a button
    // presses the button.
    for (; o; o = o->parent()) {
        if (o->button) return o;
        if (o->canvas) break;
    }
    return nullptr;
}

void releaseAll(Object& o) {
    if (o.button) o.button->pressed = false;
    for (auto& c : o.children()) releaseAll(*c);
}
}  // namespace

Object* uiObjectAt(Engine& engine, Vec2 screen) {
    Object* top = nullptr;
    // Later widgets draw over earlier ones, so the last hit is the topmost.
    for (Object* canvas : canvasesInDrawOrder(engine))
        forEachWidget(*canvas, engine.screenSize, [&](Object& w, const Affine2& m) {
            if (blocksTouches(w) && hits(w, m, screen)) top = &w;
        });
    return top;
}

void dispatchUi(Engine& engine) {
    const Input& in = engine.input;
    if (in.touchDown()) {
        Object* b = buttonOf(uiObjectAt(engine, in.touchPosition()));
        if (b && b->button->interactable) b->button->pressed = true;
    }
    if (!in.touchUp()) return;
    Object* b = buttonOf(uiObjectAt(engine, in.touchPosition()));
    bool click = b && b->button->pressed && b->button->interactable;
    std::vector<ClickAction> actions;
    if (click) actions = b->button->onClick;  // a copy: an action may load a scene or drop the button
    if (Scene* s = engine.scenes.current()) releaseAll(s->root());
    releaseAll(engine.scenes.kept().root());
    for (auto& a : actions)
        if (a.call) a.call();
}

bool widgetScreenRect(const Engine& engine, const Object& widget, Rect& out) {
    if (!widget.canvasRoot()) return false;
    Affine2 m = widgetToScreen(widget, engine.screenSize);
    Vec2 h = widgetSize(widget) * 0.5f;
    Vec2 p0 = m.apply({-h.x, -h.y});
    out = {p0, p0};
    out.expand(m.apply({h.x, -h.y}));
    out.expand(m.apply({h.x, h.y}));
    out.expand(m.apply({-h.x, h.y}));
    return true;
}

}  // namespace td
