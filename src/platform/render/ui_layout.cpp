#include "platform/render/ui_layout.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace td {

// Fitted like the world's view: the safe area's width of reference pixels shows whole on a
// screen narrower than it, which then has more reference pixels above and below.
float uiScale(Vec2 screen) {
    if (!(screen.y > 0)) return 1.0f;
    float s = screen.y / kReferenceHeight;
    if (screen.x > 0) s = std::min(s, screen.x / (kReferenceHeight * kSafeAspect));
    return s;
}

Vec2 canvasReferenceSize(Vec2 screen) { return screen / uiScale(screen); }

Affine2 canvasToScreen(Vec2 screen) {
    float s = uiScale(screen);
    return {s, 0, 0, -s, screen.x * 0.5f, screen.y * 0.5f};
}

namespace {
// A canvas child's anchor as an offset from the canvas centre, in reference pixels.
Affine2 anchorOffset(const Object& child, Vec2 screen) {
    if (!child.ui) return {};
    Vec2 ref = canvasReferenceSize(screen);
    return Affine2::translate({(child.ui->anchor.x - 0.5f) * ref.x, (child.ui->anchor.y - 0.5f) * ref.y});
}

Affine2 childMatrix(const Affine2& parentToScreen, const Object& child, Vec2 screen, bool parentIsRoot) {
    Affine2 m = parentToScreen;
    if (parentIsRoot) m = m * anchorOffset(child, screen);
    return m * child.localMatrix();
}
}  // namespace

Affine2 widgetToScreen(const Object& widget, Vec2 screen) {
    Object* root = widget.canvasRoot();
    if (!root) return {};
    // Outermost canvas wins: a canvas nested in another is laid out as an ordinary widget.
    for (Object* p = root->parent(); p; p = p->parent())
        if (p->canvas) root = p;
    if (&widget == root) return canvasToScreen(screen);
    std::vector<const Object*> chain;
    for (const Object* o = &widget; o != root; o = o->parent()) chain.push_back(o);
    Affine2 m = canvasToScreen(screen);
    const Object* parent = root;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        m = childMatrix(m, **it, screen, parent == root);
        parent = *it;
    }
    return m;
}

Vec2 widgetSize(const Object& widget) { return widget.ui ? widget.ui->size : Vec2{}; }

namespace {
struct CanvasEntry {
    Object* object;
    int seq;
};

void collect(Object& o, int& seq, std::vector<CanvasEntry>& out) {
    if (!o.activeSelf()) return;
    ++seq;
    if (o.canvas) {
        if (o.canvas->enabled) out.push_back({&o, seq});
        return;  // canvases inside canvases draw with their outer one
    }
    for (auto& c : o.children()) collect(*c, seq, out);
}
}  // namespace

std::vector<Object*> canvasesInDrawOrder(Engine& engine) {
    std::vector<CanvasEntry> all;
    int seq = 0;
    if (Scene* s = engine.scenes.current()) collect(s->root(), seq, all);
    collect(engine.scenes.kept().root(), seq, all);
    std::stable_sort(all.begin(), all.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        const Canvas &x = *a.object->canvas, &y = *b.object->canvas;
        bool ox = x.mode == Canvas::Mode::Overlay, oy = y.mode == Canvas::Mode::Overlay;
        if (ox != oy) return oy;  // camera canvases first: overlays draw over the world
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return a.seq < b.seq;
    });
    std::vector<Object*> out;
    out.reserve(all.size());
    for (auto& e : all) out.push_back(e.object);
    return out;
}

namespace {
void visitChildren(Object& parent, const Affine2& parentToScreen, bool parentIsRoot, Vec2 screen,
                   const WidgetVisitor& visit) {
    // Index loop over a snapshot of handles: a visitor may add or re-parent objects.
    std::vector<ObjRef> kids;
    kids.reserve(parent.children().size());
    for (auto& c : parent.children()) kids.push_back(c->ref());
    for (ObjRef r : kids) {
        Object* c = r.get();
        if (!c || !c->activeSelf() || c->parent() != &parent) continue;
        if (c->canvas && !c->canvas->enabled) continue;
        Affine2 m = childMatrix(parentToScreen, *c, screen, parentIsRoot);
        visit(*c, m);
        visitChildren(*c, m, false, screen, visit);
    }
}
}  // namespace

void forEachWidget(Object& canvas, Vec2 screen, const WidgetVisitor& visit) {
    visitChildren(canvas, canvasToScreen(screen), true, screen, visit);
}

}  // namespace td
