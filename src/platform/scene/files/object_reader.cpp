/*
 * Turns one object entry of a scene or prefab file, already parsed as JSON, into an Object with
 * its parts, scripts and children. buildObject checks the limits, merges the prefab in, then lets
 * the helpers claim the keys of the result one group at a time, and readChildren calls it again
 * for each child. Context carries the errors, depth and object count through the recursion.
 * Scripts, button clicks and joint connections go into Pending, which the outermost caller binds
 * after the objects are attached.
 */
#include "platform/scene/files/object_reader.h"

#include "platform/scene/files/parts_reader.h"
#include "platform/scene/files/prefabs.h"
#include "platform/scene/script.h"

namespace td::scenefile {
namespace {

std::string joinPath(const std::string& parent, const std::string& name) { return parent.empty() ? name : parent + "/" + name; }

void readTransform(Context& c, Keys& k, Object& o) {
    k.read("position", o.localPosition);
    if (const Json* r = k.take("rotation")) {
        float z = 0;
        // A single number turns about z: 30 gives localEuler {0, 0, 30}. If that read fails, the
        // rotation stays as it was.
        if (r->is_number()) {
            if (readValue(c, k.at("rotation"), *r, z)) o.localEuler = {0, 0, z};
        } else if (r->is_array() && r->size() == 3) readValue(c, k.at("rotation"), *r, o.localEuler);
        else c.error(k.at("rotation"), "wrong type, expected degrees about z or [x, y, z]");
    }
    if (const Json* s = k.take("scale")) {
        Vec3 v{1, 1, 1};
        float f = 1;
        // One number scales all three axes, so 2 gives {2, 2, 2}, while [2, 3] gives {2, 3, 1}.
        if (s->is_number()) {
            if (readValue(c, k.at("scale"), *s, f)) o.localScale = {f, f, f};
        } else if (readValue(c, k.at("scale"), *s, v)) {
            o.localScale = {v.x, v.y, s->size() == 3 ? v.z : 1.0f};  // a 2D scale leaves depth alone
        }
    }
}

void readScripts(Context& c, Keys& k, Object& o, const std::string& path, Pending& pending) {
    const Json* list = k.take("scripts");
    if (!list) return;
    if (!list->is_array()) {
        c.error(k.at("scripts"), "wrong type, expected a list of scripts");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // Messages name the script by class where the entry gives one.
        bool named = entry.is_object() && entry.contains("class") && entry["class"].is_string();
        Where where = named ? Where{path, "scripts"}.tagged(entry["class"].get<std::string>()) : Where{path, "scripts"}[i];
        Keys sk(c, where, entry);
        if (!sk.isObject()) continue;
        std::string cls;
        // take tells a missing class from one of the wrong type; in both cases known stays false.
        // The remaining keys are still read, so that their errors show in the same load.
        if (!sk.take("class")) c.error(sk.at("class"), "missing field");
        bool known = sk.read("class", cls);
        std::unique_ptr<Script> script = known ? ScriptRegistry::create(cls) : nullptr;
        if (known && !script) c.error(where, "unknown script class \"" + cls + "\"");
        Json fields = Json::object();
        if (const Json* f = sk.take("fields")) {
            if (f->is_object()) fields = *f;
            else c.error(sk.at("fields"), "wrong type, expected an object");
        }
        bool enabled = true;
        sk.read("enabled", enabled);
        sk.finish();
        // Only now can a script that was not created be dropped, since its other keys have been
        // checked.
        if (!script) continue;
        script->enabled = enabled;
        Script* s = o.addScript(std::move(script));
        pending.scripts.push_back({o.ref(), s, std::move(fields), where});
    }
}

void readChildren(Context& c, Keys& k, Object& o, const std::string& path, Pending& pending) {
    const Json* list = k.take("children");
    if (!list) return;
    if (!list->is_array()) {
        c.error(k.at("children"), "wrong type, expected a list of objects");
        return;
    }
    // A child that cannot be built is left out and its siblings are still read.
    for (size_t i = 0; i < list->size(); ++i)
        if (auto child = buildObject(c, (*list)[i], Where{path, "children"}[i], path, pending)) o.addChild(std::move(child));
}

}  // namespace

std::unique_ptr<Object> buildObject(Context& c, const Json& entry, const Where& where, const std::string& parentPath,
                                    Pending& pending) {
    if (!entry.is_object()) {
        c.error(where, "wrong type, expected an object");
        return nullptr;
    }
    // Each object's children are built by a call of its own: a tree too deep for the limit would
    // end the game on the stack, and one too big on the memory.
    if (c.depth >= kMaxObjectDepth) {
        c.error(where, "objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
        return nullptr;
    }
    // The count runs over the whole Context and is not lowered again here. Only the first object
    // past the limit reports it; later ones are dropped silently, or one file could give thousands
    // of equal messages.
    if (++c.objects > kMaxObjects) {
        if (c.objects == kMaxObjects + 1) c.error(where, "more than " + std::to_string(kMaxObjects) + " objects, prefabs opened up");
        return nullptr;
    }
    // Lowers the depth on every way out below, so siblings start from the same depth.
    struct Deeper {
        int& depth;
        explicit Deeper(int& d) : depth(++d) {}
        ~Deeper() { --depth; }
    } deeper(c.depth);
    const Json* src = &entry;
    Json merged;
    if (auto p = entry.find("prefab"); p != entry.end()) {
        // Until the prefab is merged in the object may have no name: use the instance's own if any.
        Where at = where / "prefab";
        if (auto n = entry.find("name"); n != entry.end() && n->is_string()) at = {joinPath(parentPath, n->get<std::string>()), "prefab"};
        if (!p->is_string()) {
            c.error(at, "wrong type, expected a prefab name");
            return nullptr;
        }
        const std::string name = p->get<std::string>();
        const Json* base = c.prefabs.resolved(name, c.errors());
        if (!base) {
            // resolved adds nothing for an unknown name, so that is reported here; a broken prefab
            // has already added its own errors.
            if (!c.prefabs.exists(name)) c.error(at, "unknown prefab \"" + name + "\"");
            return nullptr;
        }
        // Merged into a copy, so the cached prefab stays as it is for the next instance.
        merged = mergeEntry(*base, entry);
        src = &merged;
    }

    std::string name = "Object";
    if (auto n = src->find("name"); n != src->end() && !n->is_string()) c.error(where / "name", "wrong type, expected a string");
    else if (n != src->end()) name = n->get<std::string>();
    const std::string path = joinPath(parentPath, name);

    auto o = std::make_unique<Object>(name);
    Keys k(c, Where{path, ""}, *src);
    k.take("name");
    k.read("tag", o->tag);
    bool active = true;
    if (k.read("active", active)) o->setActive(active);
    readTransform(c, k, *o);
    readParts(c, k, *o, pending);
    if (o->button) pending.buttons.push_back({o->ref(), Where{path, "button"}});
    readScripts(c, k, *o, path, pending);
    readChildren(c, k, *o, path, pending);
    k.finish();
    return o;
}

}  // namespace td::scenefile
