// Copies of objects made at run time (traffic tiles, counted objects, prefab copies).
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/files/click_binding.h"
#include "platform/scene/scene.h"
#include "platform/scene/script.h"

namespace td {
namespace {

// Makes a separate allocation through the part's copy constructor, so source and copy each own
// theirs. An absent part stays absent.
template <class T> std::unique_ptr<T> copyPart(const std::unique_ptr<T>& part) {
    return part ? std::make_unique<T>(*part) : nullptr;
}

// Works in two passes. copyTree() builds the objects and records each source beside its copy;
// finish() then uses those records to redirect references. One pass would not do, as a field may
// point at an object that is copied later.
class Copier {
public:
    std::unique_ptr<Object> copyTree(const Object& src) {
        auto o = std::make_unique<Object>(src.name);
        copies_[&src] = o.get();
        o->tag = src.tag;
        // Copies the object's own flag, not whether its parents are active, so the copy follows
        // its new parents.
        o->setActive(src.activeSelf());
        o->localPosition = src.localPosition;
        o->localEuler = src.localEuler;
        o->localScale = src.localScale;
        copyParts(src, *o);
        for (auto& s : src.scripts()) {
            // A fresh instance of the same class; its fields are copied once the whole tree exists.
            std::unique_ptr<Script> copy = ScriptRegistry::create(s->className());
            // An unregistered class costs the copy that one script; the rest of the tree is still
            // copied.
            if (!copy) {
                log::error(std::string("cannot copy the ") + s->className() + " script of \"" + src.path() +
                           "\": the class is not registered");
                continue;
            }
            copy->enabled = s->enabled;
            scripts_.emplace_back(s.get(), o->addScript(std::move(copy)));
        }
        for (auto& child : src.children()) o->addChild(copyTree(*child));
        return o;
    }

    // Fields and click actions, now that every copy exists to be pointed at.
    void finish() {
        for (auto& [from, to] : scripts_) copyFields(*from, *to);
        for (auto& [src, copy] : copies_) {
            if (copy->button) rebind(*copy->button);
            // A joint inside the copied tree ties the copies together, one outside it stays put.
            if (copy->joint) copy->joint->connected = remap(copy->joint->connected);
        }
    }

private:
    void copyParts(const Object& src, Object& o) {
        o.sprite = copyPart(src.sprite);
        o.collider = copyPart(src.collider);
        o.body = copyPart(src.body);
        o.joint = copyPart(src.joint);  // its connected object is remapped in finish()
        o.animator = copyPart(src.animator);
        o.particles = copyPart(src.particles);
        if (o.particles) {
            // Settings only: a copy does not inherit the particles in flight.
            o.particles->playing = false;
            o.particles->particles.clear();
            o.particles->emitTime = o.particles->emitCarry = 0;
        }
        o.audio = copyPart(src.audio);
        if (o.audio) {
            // The channel belongs to the source's sound. The object's destructor asks for a stop
            // whenever the channel is not negative, so a copy must not keep the old number.
            // Clearing the started flag lets a play-on-start sound begin for the copy as well.
            o.audio->channel = -1;
            o.audio->started = false;
        }
        o.canvas = copyPart(src.canvas);
        o.ui = copyPart(src.ui);
        o.image = copyPart(src.image);
        o.button = copyPart(src.button);
        if (o.button) {
            o.button->pressed = false;
            // Listeners added in code point at the source's scripts; the copy's own scripts add
            // theirs when they start. Only the scene file's actions are carried over.
            std::erase_if(o.button->onClick, [](const ClickAction& a) { return a.targetObject.empty(); });
        }
        o.text = copyPart(src.text);
        o.line = copyPart(src.line);
        o.camera = copyPart(src.camera);
    }

    // Answers with the copy when the target lies inside the copied tree and with the same handle
    // otherwise. If a tile's script points at the tile's own child and at a player elsewhere, the
    // new script gets the new child and the same player. A handle that no longer resolves comes
    // back unchanged and stays null.
    ObjRef remap(ObjRef ref) const {
        if (Object* target = ref.get())
            if (auto it = copies_.find(target); it != copies_.end()) return it->second;
        return ref;
    }

    // The cast is unchecked: T must be the very type that both pointers refer to, so each case in
    // copyFields() has to name the type that belongs to its kind.
    template <class T> static void assign(const FieldDesc& from, const FieldDesc& to) {
        *static_cast<T*>(to.ptr) = *static_cast<const T*>(from.ptr);
    }

    // Pairs fields by name, not by position. A field that the new script lacks, or declares with
    // another kind, is skipped, so the new script keeps its own value there. A new field kind
    // needs a case here, or it is not copied.
    void copyFields(Script& from, Script& to) {
        const Fields& target = to.fieldTable();
        for (const FieldDesc& d : from.fieldTable().fields()) {
            const FieldDesc* e = target.findField(d.name);
            if (!e || e->kind != d.kind) continue;
            switch (d.kind) {
                case FieldKind::Int: assign<int>(d, *e); break;
                case FieldKind::Float: assign<float>(d, *e); break;
                case FieldKind::Bool: assign<bool>(d, *e); break;
                case FieldKind::String: assign<std::string>(d, *e); break;
                case FieldKind::Vec3: assign<Vec3>(d, *e); break;
                case FieldKind::Color: assign<Color>(d, *e); break;
                case FieldKind::Clip: assign<AudioClip>(d, *e); break;
                case FieldKind::Sprite: assign<SpriteAsset>(d, *e); break;
                case FieldKind::Hint: assign<HintPath>(d, *e); break;
                case FieldKind::IntList: assign<std::vector<int>>(d, *e); break;
                case FieldKind::FloatList: assign<std::vector<float>>(d, *e); break;
                case FieldKind::StringList: assign<std::vector<std::string>>(d, *e); break;
                case FieldKind::Vec3List: assign<std::vector<Vec3>>(d, *e); break;
                case FieldKind::ColorList: assign<std::vector<Color>>(d, *e); break;
                case FieldKind::ClipList: assign<std::vector<AudioClip>>(d, *e); break;
                case FieldKind::SpriteList: assign<std::vector<SpriteAsset>>(d, *e); break;
                case FieldKind::Object:
                    *static_cast<ObjRef*>(e->ptr) = remap(*static_cast<const ObjRef*>(d.ptr));
                    break;
                case FieldKind::ObjectList: {
                    auto& out = *static_cast<std::vector<ObjRef>*>(e->ptr);
                    // Whatever the new script put in its list goes first, so the result has the
                    // source's length and order, null handles included.
                    out.clear();
                    for (ObjRef r : *static_cast<const std::vector<ObjRef>*>(d.ptr)) out.push_back(remap(r));
                    break;
                }
            }
        }
    }

    // A copied action still holds the call made for the source's script. Each one is bound again
    // to the remapped target, where the script is looked up by class name.
    void rebind(Button& button) {
        for (ClickAction& a : button.onClick) {
            Object* target = remap(a.targetObject).get();
            if (!target) continue;  // the target is gone: the old call already does nothing
            if (Script* s = target->script(a.script)) bindClick(a, *target, *s);
        }
    }

    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<Script*, Script*>> scripts_;
};

}  // namespace

// The copy is finished before it joins the tree, so its fields and actions are set by the time
// addChild() marks the scene for a start. This also keeps the source's child list unchanged while
// it is walked, even when the parent is the source itself. Scripts awake in a later
// startPending(), not here. The tree owns the returned object.
Object* Scene::instantiate(const Object& source, Object* parent) {
    Copier copier;
    std::unique_ptr<Object> copy = copier.copyTree(source);
    copier.finish();
    Object& under = parent ? *parent : root();
    return under.addChild(std::move(copy));
}

}  // namespace td
