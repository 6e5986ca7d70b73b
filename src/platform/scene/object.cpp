/*
 * Keeps the object tree and answers questions about it in world space. Each object owns its
 * children and scripts and stores only local values; world values are worked out by climbing the
 * parents on every call, so moving a parent shows at once in everything below it. Points go
 * through the 2D matrices, while z, angles and scale are combined component by component. Joining
 * a scene or becoming active marks the scene for a start, and destroy() only queues the object for
 * the scene to remove.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/script.h"

namespace td {

Object::Object(std::string n) : name(std::move(n)) { ref_ = ObjectTable::add(this); }

Object::~Object() {
    // Children first, so handles to them are already null when the parent's scripts hear of it.
    children_.clear();
    scripts_.clear();
    // A source's own sound ends with it; one-shots already started play out.
    if (audio && audio->channel >= 0 && hasEngine()) engine().audio.stop(*audio);
    // Comes after the children and scripts are gone, so a handle to this object still resolves
    // while their destructors run.
    ObjectTable::remove(ref_);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::setActive(bool active) {
    // Scripts of objects that become active start before the next update.
    if (active && !active_ && scene_) scene_->markNeedsStart();
    active_ = active;
}

Affine2 Object::localMatrix() const {
    // Unity-style Euler order (z, then x, then y) projected onto the xy plane: a turn about x or y
    // foreshortens, so 180 about y mirrors the object as 2D games expect.
    const float rx = localEuler.x * kDeg2Rad, ry = localEuler.y * kDeg2Rad, rz = localEuler.z * kDeg2Rad;
    const float cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry);
    const float cz = std::cos(rz), sz = std::sin(rz);
    // R = Ry * Rx * Rz; we need the top-left 2x2 block.
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz;
    // With y at 180 and the other angles at 0, cy is -1, which makes r00 -1 and r11 1: x is
    // mirrored and y is kept.
    const float r10 = cx * sz, r11 = cx * cz;
    Affine2 m;
    // Each column takes the scale of its own axis, so the object is scaled along its own axes
    // first and turned afterwards.
    m.a = r00 * localScale.x;
    m.b = r10 * localScale.x;
    m.c = r01 * localScale.y;
    m.d = r11 * localScale.y;
    m.tx = localPosition.x;
    m.ty = localPosition.y;
    return m;
}

Affine2 Object::worldMatrix() const {
    Affine2 m = localMatrix();
    // Parents multiply from the left: a point passes through this object's matrix first and the
    // topmost parent's last.
    for (const Object* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vec3 Object::position() const {
    if (!parent_) return localPosition;
    Vec2 p = parent_->worldMatrix().apply(localPosition.xy());
    float z = localPosition.z;
    // The matrix has no z, so z just adds up, untouched by the parents' scale or turn. A local z
    // of -2 under a parent at 5 gives 3.
    for (const Object* q = parent_; q; q = q->parent_) z += q->localPosition.z;
    return {p.x, p.y, z};
}

// Reverses position(): x and y go back through the inverse of the parent's matrix, and the
// parents' z values are subtracted. World z 3 under a parent at 5 is stored as -2.
void Object::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec2 local = parent_->worldMatrix().inverse().apply(world.xy());
    float z = world.z;
    for (const Object* q = parent_; q; q = q->parent_) z -= q->localPosition.z;
    localPosition = {local.x, local.y, z};
}

// The sum is not wrapped: 270 under a parent at 180 reads as 450. setEulerAngles() subtracts the
// same sum, so the two agree.
Vec3 Object::eulerAngles() const {
    Vec3 e = localEuler;
    for (const Object* p = parent_; p; p = p->parent_) e += p->localEuler;
    return e;
}

void Object::setEulerAngles(Vec3 world) {
    Vec3 parentAngles = parent_ ? parent_->eulerAngles() : Vec3{};
    localEuler = world - parentAngles;
}

// Multiplies axis by axis and ignores turns, so a parent's x scale counts towards x even when the
// child is turned by 90 degrees.
Vec3 Object::lossyScale() const {
    Vec3 s = localScale;
    for (const Object* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

Vec2 Object::worldToLocal(Vec2 world) const { return worldMatrix().inverse().apply(world); }

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

Object* Object::child(std::string_view n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

// Takes one name per round: "a/b" finds child "a", then "b" below it. Among children of the same
// name the first wins, with no return to try the next if the rest of the path fails. An empty path
// gives this object itself.
Object* Object::find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        cur = cur->child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

std::string Object::path() const {
    // The scene root itself has no path; kept objects are shown under "[kept]".
    if (!parent_) return {};
    std::string p = parent_->path();
    return p.empty() ? name : p + "/" + name;
}

// Hands its scene to the whole subtree. A parent that is not in a scene yet passes on null and
// marks nothing; the mark comes when the finished subtree joins a scene.
Object* Object::addChild(std::unique_ptr<Object> c) {
    c->parent_ = this;
    c->setSceneRecursive(scene_);
    if (scene_) scene_->markNeedsStart();
    children_.push_back(std::move(c));
    return children_.back().get();
}

Object* Object::createChild(std::string childName) { return addChild(std::make_unique<Object>(std::move(childName))); }

// Gives null when the object is not a direct child. The caller becomes the owner, so dropping the
// result destroys the object with its subtree.
std::unique_ptr<Object> Object::detach(Object* c) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == c; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Object::setParent(Object* newParent, bool worldPositionStays) {
    // No parent means the top of the scene, as in the scene file.
    if (!newParent && scene_) newParent = &scene_->root();
    if (!parent_ || newParent == parent_ || !newParent) return;
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) return;  // never under one's own child
    // Read before the move, as these values depend on the old parents.
    Vec3 pos = position(), angles = eulerAngles(), scale = lossyScale();
    std::unique_ptr<Object> self = parent_->detach(this);
    newParent->addChild(std::move(self));
    if (worldPositionStays) {
        setPosition(pos);
        setEulerAngles(angles);
        Vec3 ps = newParent->lossyScale();
        // A world scale of 2 under a parent at 4 is stored as 0.5. Under a parent scale of 0 no
        // local value could restore it, so the world value is stored undivided.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
}

Script* Object::addScript(std::unique_ptr<Script> s) {
    s->object_ = this;
    scripts_.push_back(std::move(s));
    return scripts_.back().get();
}

Script* Object::script(std::string_view className) const {
    for (auto& s : scripts_)
        if (className == s->className()) return s.get();
    return nullptr;
}

bool Object::spriteBounds(Rect& out) const {
    if (!sprite) return false;
    Affine2 m = worldMatrix();
    // The pivot is a fraction of the size: 0.5 with a width of 4 puts the edges at -2 and 2. All
    // four corners are transformed below, since after a turn any of them may be the outermost.
    Vec2 lo{-sprite->pivot.x * sprite->size.x, -sprite->pivot.y * sprite->size.y};
    Vec2 hi{lo.x + sprite->size.x, lo.y + sprite->size.y};
    Vec2 p0 = m.apply(lo);
    out = {p0, p0};
    out.expand(m.apply({hi.x, lo.y}));
    out.expand(m.apply({lo.x, hi.y}));
    out.expand(m.apply(hi));
    return true;
}

bool Object::colliderCircle(Vec2& centre, float& radius) const {
    if (!collider || collider->shape != Collider::Shape::Circle) return false;
    // Circles stay round: the larger scale wins, as a squashed circle has no Box2D shape.
    Vec3 s = lossyScale();
    centre = worldMatrix().apply(collider->offset);
    // The absolute values keep the radius positive for mirrored objects: radius 1 at scale (-3, 2)
    // gives 3.
    radius = collider->radius * std::max(std::fabs(s.x), std::fabs(s.y));
    return true;
}

bool Object::colliderBounds(Rect& out) const {
    if (!collider) return false;
    Vec2 centre;
    float r = 0;
    if (colliderCircle(centre, r)) {
        out = {{centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}};
        return true;
    }
    Affine2 m = worldMatrix();
    // A polygon without points falls through to the box made from the collider's size.
    if (collider->shape == Collider::Shape::Polygon && !collider->points.empty()) {
        Vec2 p0 = m.apply(collider->points[0] + collider->offset);
        out = {p0, p0};
        for (auto& p : collider->points) out.expand(m.apply(p + collider->offset));
        return true;
    }
    Vec2 h = collider->size * 0.5f, o = collider->offset;
    Vec2 p0 = m.apply({o.x - h.x, o.y - h.y});
    out = {p0, p0};
    out.expand(m.apply({o.x + h.x, o.y - h.y}));
    out.expand(m.apply({o.x - h.x, o.y + h.y}));
    out.expand(m.apply({o.x + h.x, o.y + h.y}));
    return true;
}

bool Object::colliderContains(Vec2 world) const {
    if (!collider) return false;
    Vec2 centre;
    float r = 0;
    if (colliderCircle(centre, r)) return (world - centre).length() <= r;
    // Moving the point into local space covers turn and scale in one step, so the tests below can
    // use the collider's unturned shape.
    Vec2 p = worldToLocal(world) - collider->offset;
    if (collider->shape == Collider::Shape::Box) {
        Vec2 h = collider->size * 0.5f;
        return p.x >= -h.x && p.x <= h.x && p.y >= -h.y && p.y <= h.y;
    }
    // Even-odd rule over the polygon's edges.
    bool inside = false;
    const auto& pts = collider->points;
    // Here j trails i by one, starting at the last point to close the outline. With no points the
    // start value wraps round, but the loop never runs and the answer is false.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // Only an edge with its ends on different sides of p.y counts, which also keeps the
        // divisor from being zero. For a square from 0 to 2 and the point (1, 1), the edge at x =
        // 2 lies to the right and flips the result once; the edge at x = 0 does not, so the point
        // is inside.
        if (((pts[i].y > p.y) != (pts[j].y > p.y)) &&
            (p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x))
            inside = !inside;
    }
    return inside;
}

// The flag keeps an object from being queued twice. Until flushDestroyed() runs, it stays in the
// tree and its handles resolve, but new forEachActive() walks leave it out.
void Object::destroy() {
    if (pendingDestroy_) return;
    pendingDestroy_ = true;
    if (scene_) scene_->queueDestroy(this);
}

// The search begins with this object, so a canvas is its own root, and among nested canvases the
// nearest wins.
Object* Object::canvasRoot() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->canvas) return const_cast<Object*>(o);
    return nullptr;
}

void Object::setSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->setSceneRecursive(s);
}

}  // namespace td
