// A scene object: name, tag, active flag, transform, children and the optional typed parts.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/components.h"
#include "platform/scene/handle.h"

namespace td {

class Scene;
class Script;

class Object {
public:
    explicit Object(std::string name = {});
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjRef ref() const { return ref_; }

    std::string name;
    std::string tag = "Untagged";

    // --- activity --------------------------------------------------------------------------
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // --- transform (local values are stored; world values are derived through the parents) -
    Vec3 localPosition;
    Vec3 localEuler;      // degrees; x and y turns project onto the 2D view (a y turn of 180 mirrors)
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;             // world
    void setPosition(Vec3 world);
    Vec3 eulerAngles() const;          // world (sum of the parents' angles, as 2D games use them)
    void setEulerAngles(Vec3 world);
    Vec3 lossyScale() const;
    Affine2 localMatrix() const;
    Affine2 worldMatrix() const;       // xy projection of the world transform
    Vec2 worldToLocal(Vec2 world) const;

    // --- hierarchy -------------------------------------------------------------------------
    Object* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    Object* child(std::string_view name) const;           // direct child by exact name
    Object* find(std::string_view path) const;            // "a/b/c" below this object
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int siblingIndex() const;
    std::string path() const;                             // from the scene root, "a/b/c"

    Object* addChild(std::unique_ptr<Object> child);      // takes ownership, appends
    Object* createChild(std::string childName);
    std::unique_ptr<Object> detach(Object* child);        // releases ownership of a direct child
    // Moves this object under `newParent`. With worldPositionStays the world position, angle and
    // scale are kept; a null parent means the scene's top level. Safe during a tick: the move is done at once, iteration uses snapshots.
    void setParent(Object* newParent, bool worldPositionStays = true);

    // --- parts -----------------------------------------------------------------------------
    std::unique_ptr<Sprite> sprite;
    std::unique_ptr<Collider> collider;
    std::unique_ptr<Body> body;
    std::unique_ptr<Joint> joint;  // needs a body (or collider) here and on the connected object
    std::unique_ptr<Animator> animator;
    std::unique_ptr<ParticleEffect> particles;
    std::unique_ptr<AudioSource> audio;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<UiRect> ui;
    std::unique_ptr<Image> image;
    std::unique_ptr<Button> button;
    std::unique_ptr<Text> text;
    std::unique_ptr<Line> line;
    std::unique_ptr<Camera> camera;

    const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }
    Script* addScript(std::unique_ptr<Script> script);
    Script* script(std::string_view className) const;
    template <class T> T* script() const {
        for (auto& s : scripts_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T> T* scriptInChildren() const;

    // World bounds of the sprite (false when the object has none).
    bool spriteBounds(Rect& out) const;
    // World bounds of the collider (false when the object has none).
    bool colliderBounds(Rect& out) const;
    // Collider test in world space: polygon colliders test the polygon, boxes their rotated box,
    // circles their disc.
    bool colliderContains(Vec2 world) const;
    // World centre and radius of a circle collider (false for other shapes or none).
    bool colliderCircle(Vec2& centre, float& radius) const;

    // Marks for destruction at the end of the tick (the object and its children).
    void destroy();
    bool pendingDestroy() const { return pendingDestroy_; }

    // Enclosing canvas, or null when this is a world object.
    Object* canvasRoot() const;

    // Set when the object joins a scene tree; used by the scene to dispatch parts.
    void setSceneRecursive(Scene* scene);

private:
    ObjRef ref_;
    bool active_ = true;
    bool pendingDestroy_ = false;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Script>> scripts_;
    friend class Scene;
};

template <class T> T* Object::scriptInChildren() const {
    if (auto* t = script<T>()) return t;
    for (auto& c : children_)
        if (auto* t = c->scriptInChildren<T>()) return t;
    return nullptr;
}

}  // namespace td
