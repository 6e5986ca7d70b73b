/*
 * Builds one JSON text from the engine's current state. dumpState gathers the global parts first,
 * then walks the object trees of the current scene and the kept root with dumpObject, which fills
 * two flat lists, objects and scripts, tied together by the object's path. fieldValue turns each
 * bound script field into JSON by its kind. The ordered JSON type keeps keys as inserted, so the
 * order of the assignments here is the order in the output.
 */
#include "app/state_dump.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/script.h"
#include "platform/scene/statics.h"

namespace td {
namespace {
using json = nlohmann::ordered_json;

json vec(Vec3 v) { return json::array({v.x, v.y, v.z}); }
json vec2(Vec2 v) { return json::array({v.x, v.y}); }
json color(Color c) { return json::array({c.r, c.g, c.b, c.a}); }
// A braced list of pairs that each begin with a string becomes a JSON object, not an array; the
// larger entries below rely on the same rule.
json rect(const Rect& r) { return {{"min", vec2(r.min)}, {"max", vec2(r.max)}}; }
// A reference that resolves to no object is written as null, so it stays distinct from a path.
json objPath(const ObjRef& r) {
    Object* o = r.get();
    return o ? json(o->path()) : json(nullptr);
}

// The kind alone decides the cast of the untyped pointer, so a field must be bound with the kind
// of the variable it points to; a mismatch would read memory as the wrong type. A kind without a
// case here comes out as null.
json fieldValue(const FieldDesc& f) {
    switch (f.kind) {
        case FieldKind::Int: return *static_cast<int*>(f.ptr);
        case FieldKind::Float: return *static_cast<float*>(f.ptr);
        case FieldKind::Bool: return *static_cast<bool*>(f.ptr);
        case FieldKind::String: return *static_cast<std::string*>(f.ptr);
        case FieldKind::Vec3: return vec(*static_cast<Vec3*>(f.ptr));
        case FieldKind::Color: return color(*static_cast<Color*>(f.ptr));
        case FieldKind::Object: return objPath(*static_cast<ObjRef*>(f.ptr));
        // Clips and sprites are written as their asset path only, in the list kinds below too.
        case FieldKind::Clip: return static_cast<AudioClip*>(f.ptr)->path;
        case FieldKind::Sprite: return static_cast<SpriteAsset*>(f.ptr)->path;
        case FieldKind::Hint: {
            auto& h = *static_cast<HintPath*>(f.ptr);
            return {{"from", vec(h.from)}, {"angle", h.angle}, {"to", vec(h.to)}, {"loop", h.loop}};
        }
        // The library converts vectors of plain values by itself; lists of the engine's own types
        // are built element by element below.
        case FieldKind::IntList: return *static_cast<std::vector<int>*>(f.ptr);
        case FieldKind::FloatList: return *static_cast<std::vector<float>*>(f.ptr);
        case FieldKind::StringList: return *static_cast<std::vector<std::string>*>(f.ptr);
        case FieldKind::Vec3List: {
            // Starting from an explicit array makes an empty list come out as [], where an
            // untouched json value would be null.
            json a = json::array();
            for (auto& v : *static_cast<std::vector<Vec3>*>(f.ptr)) a.push_back(vec(v));
            return a;
        }
        case FieldKind::ColorList: {
            json a = json::array();
            for (auto& c : *static_cast<std::vector<Color>*>(f.ptr)) a.push_back(color(c));
            return a;
        }
        case FieldKind::ObjectList: {
            json a = json::array();
            for (auto& r : *static_cast<std::vector<ObjRef>*>(f.ptr)) a.push_back(objPath(r));
            return a;
        }
        case FieldKind::ClipList: {
            json a = json::array();
            for (auto& c : *static_cast<std::vector<AudioClip>*>(f.ptr)) a.push_back(c.path);
            return a;
        }
        case FieldKind::SpriteList: {
            json a = json::array();
            for (auto& c : *static_cast<std::vector<SpriteAsset>*>(f.ptr)) a.push_back(c.path);
            return a;
        }
    }
    return nullptr;
}

// Appends the object, then its scripts, then its children, so a parent comes before its
// descendants in both lists. Optional parts add a key only when the object has them, so a missing
// key means a missing part.
void dumpObject(const Object& o, const std::string& prefix, json& objects, json& scripts) {
    json j;
    // With prefix "[kept]" an object whose path() is "A/B" is listed as "[kept]/A/B"; with an
    // empty prefix it stays "A/B".
    std::string path = prefix.empty() ? o.path() : prefix + "/" + o.path();
    j["path"] = path;
    j["name"] = o.name;
    j["tag"] = o.tag;
    j["active"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    j["position"] = vec(o.position());
    j["rotation"] = vec(o.eulerAngles());
    j["scale"] = vec(o.localScale);
    if (o.sprite) {
        Rect b;
        o.spriteBounds(b);
        j["sprite"] = {{"image", o.sprite->image}, {"enabled", o.sprite->enabled}, {"bounds", rect(b)},
                       {"layer", sortingLayerName(o.sprite->layer)}, {"order", o.sprite->order},
                       {"color", color(o.sprite->color)}, {"flipX", o.sprite->flipX}};
    }
    if (o.collider) {
        Rect b;
        o.colliderBounds(b);
        j["collider"] = {{"enabled", o.collider->enabled}, {"trigger", o.collider->isTrigger}, {"bounds", rect(b)}};
    }
    if (o.joint) {
        static const char* kinds[] = {"revolute", "prismatic", "distance"};
        // The enum's number indexes the names, so their order must follow Joint::Type, and a new
        // joint type needs a name here or the read runs past the table.
        j["joint"] = {{"type", kinds[static_cast<int>(o.joint->type)]}, {"connected", objPath(o.joint->connected)}};
        // Only a revolute joint is asked for its angle, so the other types have no such key.
        if (o.joint->type == Joint::Type::Revolute) j["joint"]["angle"] = physics::jointAngle(o);
    }
    if (o.image)
        j["image"] = {{"sprite", o.image->sprite}, {"color", color(o.image->color)}, {"fillAmount", o.image->fillAmount},
                      {"enabled", o.image->enabled}};
    if (o.text) j["text"] = o.text->text;
    if (o.button) {
        json actions = json::array();
        for (auto& a : o.button->onClick) actions.push_back({{"script", a.script}, {"method", a.method}});
        j["button"] = {{"interactable", o.button->interactable}, {"onClick", actions}};
    }
    if (o.animator) j["animator"] = {{"state", o.animator->state}, {"enabled", o.animator->enabled}};
    if (o.particles) j["particles"] = {{"playing", o.particles->isPlaying()}};
    if (o.audio) j["audio"] = {{"clip", o.audio->clip}, {"volume", o.audio->volume}};
    if (o.line) j["line"] = {{"start", vec(o.line->start)}, {"end", vec(o.line->end)}, {"enabled", o.line->enabled}};
    // j is given away here and must not be read afterwards; the scripts below use the separate
    // copy of the path.
    objects.push_back(std::move(j));
    for (auto& s : o.scripts()) {
        json fields = json::object();
        // Fields are keyed by name, so a second field bound under the same name would replace the
        // first.
        for (auto& f : s->fieldTable().fields()) fields[f.name] = fieldValue(f);
        scripts.push_back({{"object", path}, {"class", s->className()}, {"enabled", s->enabled}, {"fields", fields}});
    }
    // The prefix is passed on unchanged, not the joined path, because each object puts it before
    // its own path().
    for (auto& c : o.children()) dumpObject(*c, prefix, objects, scripts);
}
}  // namespace

std::string dumpState(Engine& e) {
    json root;
    root["scene"] = e.scenes.currentName();
    root["history"] = e.scenes.history();
    json statics = json::object();
    for (auto& name : Statics::names()) {
        // A value that is no JSON literal (a float gone to "inf", text that is not UTF-8) as text.
        json v = json::parse(Statics::jsonValue(name), nullptr, false);
        // Exceptions are off for the parse, so a bad literal arrives as a discarded value. A float
        // that reads inf is then fetched again as text and written as the string "inf".
        if (v.is_discarded()) {
            std::string text;
            Statics::get(name, text);
            v = text;
        }
        statics[name] = v;
    }
    root["statics"] = statics;
    json services = json::object();
    for (auto& [name, path] : e.services.paths()) services[name] = path;
    root["services"] = services;
    json settings = json::object();
    for (auto& [k, v] : e.settings.all()) settings[k] = v;
    root["settings"] = settings;
    json played = json::array();
    for (auto& p : e.audio.played()) played.push_back({{"clip", p.clip}, {"channel", p.channel}, {"loop", p.loop}});
    root["played"] = played;
    root["gameSpeed"] = e.time.timeScale;
    root["faderOpacity"] = e.overlay.color.a;
    root["device"] = {{"openedUrls", e.device.openedUrls}, {"vibrations", e.device.vibrations},
                      {"landscapeLocked", e.device.landscapeLocked}, {"quitRequested", e.device.quitRequested}};
    // Both lists are shared by the two walks below, so scene and kept objects end up side by side,
    // scene first.
    json objects = json::array(), scripts = json::array();
    // Between scenes there may be no current one; the dump then holds just the kept objects.
    if (Scene* s = e.scenes.current())
        for (auto& c : s->root().children()) dumpObject(*c, "", objects, scripts);
    // The prefix keeps a kept object apart from a scene object that has the same path.
    for (auto& c : e.scenes.kept().root().children()) dumpObject(*c, "[kept]", objects, scripts);
    root["objects"] = std::move(objects);
    root["scripts"] = std::move(scripts);
    // Names and texts set from outside may hold bytes that are not UTF-8: shown replaced, not thrown.
    return root.dump(1, ' ', false, json::error_handler_t::replace);
}

}  // namespace td
