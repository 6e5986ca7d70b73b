/*
 * Fills script fields, wires button clicks and connects joints once the objects they name can be
 * looked up. bindPending is the way in and hands each waiting item to the function for its kind.
 * For a script, JSON keys are matched against its field table, and Binder reads each value through
 * the table's untyped pointer, taking the C++ type from the field kind. Object paths in all three
 * go through resolvePath. Mistakes are added to the Context's error list and the work goes on, so
 * one load can report many.
 */
#include "platform/scene/files/field_binding.h"

#include <algorithm>

#include "platform/scene/files/click_binding.h"
#include "platform/scene/object.h"
#include "platform/scene/script.h"

namespace td::scenefile {

Object* resolvePath(Object& root, Object& self, const std::string& path) {
    if (path == ".") return &self;
    // rfind with position 0 tests only the start of the path. "./menu/play" looks up "menu/play"
    // below self, while "./" alone names nothing and gives null.
    if (path.rfind("./", 0) == 0) return path.size() > 2 ? self.find(std::string_view(path).substr(2)) : nullptr;
    return path.empty() ? nullptr : root.find(path);
}

namespace {

struct Binder {
    Context& c;
    Object& root;
    Object& self;

    // Null clears the reference, while a string has to resolve or `out` keeps its value. An empty
    // string does not mean none: it resolves to null and is reported as not found.
    bool object(const Where& w, const Json& j, ObjRef& out) {
        if (j.is_null()) {  // written out as "none"
            out.reset();
            return true;
        }
        std::string path;
        if (!readValue(c, w, j, path)) return false;
        Object* o = resolvePath(root, self, path);
        if (!o) {
            c.error(w, "object path \"" + path + "\" not found");
            return false;
        }
        out = o;
        return true;
    }
    template <class Asset> bool asset(const Where& w, const Json& j, Asset& out) {
        std::string path;
        if (!readAsset(c, w, j, path)) return false;
        out.path = path;
        return true;
    }
    // The plain overloads below win over this template for their exact types, so readValue is
    // asked only for types it has an overload for.
    template <class T> bool one(const Where& w, const Json& j, T& out) { return readValue(c, w, j, out); }
    bool one(const Where& w, const Json& j, ObjRef& out) { return object(w, j, out); }
    bool one(const Where& w, const Json& j, AudioClip& out) { return asset(w, j, out); }
    bool one(const Where& w, const Json& j, SpriteAsset& out) { return asset(w, j, out); }
    bool one(const Where& w, const Json& j, HintPath& out) {
        Keys k(c, w, j);
        if (!k.isObject()) return false;
        // Starts from the present value, so a hint without "angle" or "loop" keeps what the script
        // had. The copy is stored only when the reads succeed.
        HintPath h = out;
        bool ok = true;
        if (!k.take("from") || !k.take("to")) {
            c.error(w, "a hint needs \"from\" and \"to\"");
            ok = false;
        }
        // read stands left of && so that it runs even after a failure and both points get checked.
        // For an absent key it returns false without a message, which is why the test above
        // reports that case.
        ok = k.read("from", h.from) && ok;
        ok = k.read("to", h.to) && ok;
        if (k.take("angle")) ok = k.read("angle", h.angle) && ok;
        if (k.take("loop")) ok = k.read("loop", h.loop) && ok;
        k.finish();
        if (ok) out = h;
        return ok;
    }

    // A whole list or nothing: the field keeps its value when any entry is wrong.
    template <class T> bool list(const Where& w, const Json& j, std::vector<T>& out) {
        if (!j.is_array()) {
            c.error(w, "wrong type, expected a list");
            return false;
        }
        std::vector<T> values(j.size());
        bool ok = true;
        // Later entries are still read after a bad one. With [1, "x", 3] for an int list, the
        // error names entry [1] and the field is left as it was.
        for (size_t i = 0; i < j.size(); ++i) ok = one(w[i], j[i], values[i]) && ok;
        if (ok) out = std::move(values);
        return ok;
    }
    // T must match the type behind `ptr`, because the cast is unchecked; Fields::field pairs each
    // kind with its type. Reading into a copy leaves the field's initial value in place on
    // failure.
    template <class T> bool into(const Where& w, const Json& j, void* ptr) {
        T value = *static_cast<T*>(ptr);
        if (!one(w, j, value)) return false;
        *static_cast<T*>(ptr) = std::move(value);
        return true;
    }
    template <class T> bool listInto(const Where& w, const Json& j, void* ptr) {
        return list(w, j, *static_cast<std::vector<T>*>(ptr));
    }

    void field(const FieldDesc& d, const Where& w, const Json& j) {
        switch (d.kind) {
            case FieldKind::Int: into<int>(w, j, d.ptr); break;
            case FieldKind::Float: into<float>(w, j, d.ptr); break;
            case FieldKind::Bool: into<bool>(w, j, d.ptr); break;
            case FieldKind::String:
                // Only strings are compared with the allowed words. Any other type goes on to
                // into, which reports it as a wrong type.
                if (!d.choices.empty() && j.is_string() &&
                    std::find(d.choices.begin(), d.choices.end(), j.get<std::string>()) == d.choices.end()) {
                    std::string words;
                    for (auto& c2 : d.choices) words += (words.empty() ? "\"" : ", \"") + c2 + "\"";
                    c.error(w, "\"" + j.get<std::string>() + "\" is not one of " + words);
                    break;
                }
                into<std::string>(w, j, d.ptr);
                break;
            case FieldKind::Vec3: into<Vec3>(w, j, d.ptr); break;
            case FieldKind::Color: into<Color>(w, j, d.ptr); break;
            case FieldKind::Object: into<ObjRef>(w, j, d.ptr); break;
            case FieldKind::Clip: into<AudioClip>(w, j, d.ptr); break;
            case FieldKind::Sprite: into<SpriteAsset>(w, j, d.ptr); break;
            case FieldKind::Hint: into<HintPath>(w, j, d.ptr); break;
            case FieldKind::IntList: listInto<int>(w, j, d.ptr); break;
            case FieldKind::FloatList: listInto<float>(w, j, d.ptr); break;
            case FieldKind::StringList: listInto<std::string>(w, j, d.ptr); break;
            case FieldKind::Vec3List: listInto<Vec3>(w, j, d.ptr); break;
            case FieldKind::ColorList: listInto<Color>(w, j, d.ptr); break;
            case FieldKind::ObjectList: listInto<ObjRef>(w, j, d.ptr); break;
            case FieldKind::ClipList: listInto<AudioClip>(w, j, d.ptr); break;
            case FieldKind::SpriteList: listInto<SpriteAsset>(w, j, d.ptr); break;
        }
    }
};

void bindScript(Context& c, Object& root, PendingScript& p) {
    Object* self = p.object.get();
    // The script belongs to this object, so the handle has to be tested before p.script is used.
    if (!self) return;
    const Fields& table = p.script->fieldTable();
    Binder b{c, root, *self};
    for (auto it = p.fields.begin(); it != p.fields.end(); ++it) {
        const FieldDesc* d = table.findField(it.key());
        if (!d) c.error(p.where / it.key(), "unknown key");
        else if (d->state) c.error(p.where / it.key(), "is kept by the game, not set by the scene file");
        else b.field(*d, p.where / it.key(), *it);
    }
    // The loop above finds keys that the table lacks; this one finds fields that the file left
    // out. State fields are marked optional too, so they are not reported here.
    for (const FieldDesc& d : table.fields())
        if (!d.optional && !p.fields.contains(d.name)) c.error(p.where / d.name, "missing field");
}

void bindButton(Context& c, Object& root, PendingButton& p) {
    Object* self = p.object.get();
    if (!self || !self->button) return;
    auto& actions = self->button->onClick;
    for (size_t i = 0; i < actions.size(); ++i) {
        ClickAction& a = actions[i];
        Where w = (p.where / "onClick")[i];
        // An empty target means the button's own object. It is handled here because resolvePath
        // gives null for an empty path.
        Object* target = a.target.empty() ? self : resolvePath(root, *self, a.target);
        if (!target) {
            c.error(w / "target", "object path \"" + a.target + "\" not found");
            continue;
        }
        Script* s = target->script(a.script);
        if (!s) {
            if (!ScriptRegistry::has(a.script)) c.error(w / "script", "unknown script class \"" + a.script + "\"");
            else c.error(w / "script", "no " + a.script + " script on \"" + (target->path().empty() ? "." : target->path()) + "\"");
            continue;
        }
        // Checking now makes a misspelt method a load error. bindClick copies the method name and
        // argument, so changing them in the action afterwards does not affect the call.
        if (!s->fieldTable().findMethod(a.method)) {
            c.error(w / "method", "unknown method \"" + a.method + "\" of " + a.script);
            continue;
        }
        bindClick(a, *target, *s);
    }
}

void bindJoint(Context& c, Object& root, PendingJoint& p) {
    Object* self = p.object.get();
    if (!self || !self->joint) return;
    Object* target = resolvePath(root, *self, p.path);
    // The joint is connected only when the target exists, is another object and has a body or a
    // collider. Otherwise `connected` keeps its value.
    if (!target) c.error(p.where, "object path \"" + p.path + "\" not found");
    else if (target == self) c.error(p.where, "a joint cannot connect an object to itself");
    else if (!target->body && !target->collider) c.error(p.where, "\"" + p.path + "\" has no body or collider to connect to");
    else self->joint->connected = target;
}

}  // namespace

void bindPending(Context& c, Object& root, Pending& pending) {
    for (auto& p : pending.scripts) bindScript(c, root, p);
    for (auto& p : pending.buttons) bindButton(c, root, p);
    for (auto& p : pending.joints) bindJoint(c, root, p);
}

}  // namespace td::scenefile
