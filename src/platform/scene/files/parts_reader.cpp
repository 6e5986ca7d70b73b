/*
 * Fills an object's typed parts from the keys of its entry. readParts goes through readPart for
 * each part key; that makes a default part, opens a Keys on the nested value and lets the part's
 * fill function overwrite what the file gives. A number out of range is reported but stays in the
 * part, because an error makes the scene loader give up the scene or prefab anyway. Links to other
 * objects are left for later: a joint's connected name goes into Pending, and click actions stay
 * in the button. Animator controllers are cached by path, in a store reached through Context.
 */
#include "platform/scene/files/parts_reader.h"

#include "platform/anim/animation.h"

namespace td::scenefile {
namespace {

// Each reader starts from the part's defaults, so a key left out keeps the engine's value.
template <class Part, class Fill> std::unique_ptr<Part> readPart(Context& c, Keys& owner, const char* key, Fill fill) {
    const Json* j = owner.take(key);
    if (!j) return nullptr;
    auto part = std::make_unique<Part>();
    Keys k(c, owner.at(key), *j);
    fill(k, *part);
    // Has to come after fill, once the part's keys have been claimed, because keys nobody took are
    // reported as unknown.
    k.finish();
    return part;
}

void fillSprite(Keys& k, Sprite& s) {
    k.readAsset("image", s.image);
    k.read("size", s.size);
    k.read("pivot", s.pivot);
    k.read("color", s.color);
    k.read("flipX", s.flipX);
    k.read("flipY", s.flipY);
    k.read("enabled", s.enabled);
    k.read("layer", s.layer);
    k.read("order", s.order);
    k.read("bleed", s.bleed);
}

// All or nothing: out changes only when every entry reads as a name. With ["wall", 3, "enemy"] the
// entry at index 1 is reported and the old list stays.
bool readNames(Context& c, Keys& k, const char* key, std::vector<std::string>& out) {
    const Json* j = k.take(key);
    if (!j) return false;
    if (!j->is_array()) {
        c.error(k.at(key), "wrong type, expected a list of names");
        return false;
    }
    std::vector<std::string> names;
    bool ok = true;
    for (size_t i = 0; i < j->size(); ++i) {
        std::string name;
        // readValue stands before && so that it still runs after a failure and each bad entry gets
        // its own error.
        ok = readValue(c, k.at(key)[i], (*j)[i], name) && ok;
        names.push_back(name);
    }
    if (ok) out = std::move(names);
    return ok;
}

void fillCollider(Context& c, Keys& k, Collider& col) {
    k.readEnum("shape", col.shape,
               {{"box", Collider::Shape::Box}, {"polygon", Collider::Shape::Polygon}, {"circle", Collider::Shape::Circle}});
    k.read("size", col.size);
    k.read("offset", col.offset);
    k.read("points", col.points);
    // Tested only when the file gives a radius, so the default is never questioned; 0 is refused
    // along with negative values.
    if (k.read("radius", col.radius) && col.radius <= 0) c.error(k.at("radius"), "must be above 0");
    k.read("enabled", col.enabled);
    k.read("trigger", col.isTrigger);
    k.read("friction", col.friction);
    k.read("bounciness", col.bounciness);
    k.read("layer", col.layer);
    readNames(c, k, "collidesWith", col.collidesWith);
}

// The keys of a joint depend on its type; a key another type uses is reported as unknown.
void fillJoint(Context& c, Keys& k, Joint& j, std::string& connected) {
    // Without a type the error is reported and the default type decides which of the keys below
    // are read.
    if (!k.take("type")) c.error(k.at("type"), "missing field");
    k.readEnum("type", j.type,
               {{"revolute", Joint::Type::Revolute}, {"prismatic", Joint::Type::Prismatic}, {"distance", Joint::Type::Distance}});
    k.read("connected", connected);
    k.read("anchor", j.anchor);
    k.read("collideConnected", j.collideConnected);
    const bool revolute = j.type == Joint::Type::Revolute, prismatic = j.type == Joint::Type::Prismatic;
    if (revolute || prismatic) {
        Vec2 limits;
        if (k.read("limits", limits)) {
            // Giving limits is what switches them on; the file has no separate flag for it. [-45,
            // 30] sets lower to -45 and upper to 30, equal values pass, and [30, -45] is reported.
            j.limited = true;
            j.lower = limits.x;
            j.upper = limits.y;
            if (limits.x > limits.y) c.error(k.at("limits"), "the lower limit is above the upper one");
        }
        if (const Json* m = k.take("motor")) {
            Keys mk(c, k.at("motor"), *m);
            // The motor object being there turns the motor on, even when it is empty and speed and
            // force keep their defaults.
            j.motor = true;
            mk.read("speed", j.motorSpeed);
            // Both names fill the same field: a revolute joint is limited by torque, a prismatic
            // one by force. The name that belongs to the other type is not taken.
            mk.read(revolute ? "maxTorque" : "maxForce", j.maxMotorForce);
            mk.finish();
        }
    }
    if (prismatic) k.read("axis", j.axis);
    if (j.type == Joint::Type::Distance) {
        k.read("connectedAnchor", j.connectedAnchor);
        k.read("length", j.length);
    }
    // A prismatic joint takes no spring. For the other two the frequency is required once a spring
    // is given, and only a revolute joint reads a rest angle.
    if (revolute || j.type == Joint::Type::Distance) {
        if (const Json* s = k.take("spring")) {
            Keys sk(c, k.at("spring"), *s);
            if (!sk.take("frequency")) c.error(sk.at("frequency"), "missing field");
            sk.read("frequency", j.frequency);
            sk.read("dampingRatio", j.dampingRatio);
            if (revolute) sk.read("angle", j.restAngle);
            sk.finish();
        }
    }
}

void fillBody(Keys& k, Body& b) {
    k.readEnum("type", b.type,
               {{"dynamic", Body::Type::Dynamic}, {"kinematic", Body::Type::Kinematic}, {"static", Body::Type::Static}});
    k.read("gravityScale", b.gravityScale);
    k.read("mass", b.mass);
    k.read("fixedRotation", b.fixedRotation);
    k.read("linearDamping", b.linearDamping);
    k.read("angularDamping", b.angularDamping);
    k.read("simulated", b.simulated);
}

void fillAudio(Keys& k, AudioSource& a) {
    k.readAsset("clip", a.clip);
    k.read("volume", a.volume);
    k.read("loop", a.loop);
    k.read("playOnStart", a.playOnStart);
}

void fillCanvas(Keys& k, Canvas& cv) {
    k.readEnum("mode", cv.mode, {{"overlay", Canvas::Mode::Overlay}, {"camera", Canvas::Mode::Camera}});
    k.read("layer", cv.layer);
    k.read("order", cv.order);
    k.read("enabled", cv.enabled);
}

void fillUi(Keys& k, UiRect& u) {
    k.read("anchor", u.anchor);
    k.read("size", u.size);
}

void fillImage(Keys& k, Image& im) {
    k.readAsset("sprite", im.sprite);
    k.read("color", im.color);
    k.readEnum("fill", im.fill,
               {{"none", Image::Fill::None}, {"horizontal", Image::Fill::Horizontal}, {"vertical", Image::Fill::Vertical},
                {"radial", Image::Fill::Radial}});
    // Read into a local first because the amount has to go through its setter, and that is called
    // only when the key was read.
    float amount = im.fillAmount;
    if (k.read("fillAmount", amount)) im.setFillAmount(amount);
    k.read("raycastTarget", im.raycastTarget);
    k.read("enabled", im.enabled);
}

void fillText(Context& c, Keys& k, Text& t) {
    // A label is a few words for a child; a page of text would take the renderer for ever.
    if (k.read("text", t.text) && t.text.size() > kMaxTextLength) {
        c.error(k.at("text"), "longer than " + std::to_string(kMaxTextLength) + " characters");
        t.text.resize(kMaxTextLength);
    }
    k.read("font", t.font);
    k.read("size", t.size);
    k.read("color", t.color);
    k.read("outline", t.outline);
    k.read("outlineColor", t.outlineColor);
    k.readEnum("align", t.align, {{"left", Text::Align::Left}, {"center", Text::Align::Center}, {"right", Text::Align::Right}});
    k.read("enabled", t.enabled);
}

void fillLine(Keys& k, Line& l) {
    k.read("start", l.start);
    k.read("end", l.end);
    k.read("startColor", l.startColor);
    k.read("endColor", l.endColor);
    k.read("width", l.width);
    k.read("roundCaps", l.roundCaps);
    k.read("enabled", l.enabled);
    k.read("layer", l.layer);
    k.read("order", l.order);
}

void fillParticles(Context& c, Keys& k, ParticleEffect& p) {
    if (const Json* images = k.take("images")) {
        if (!images->is_array()) {
            c.error(k.at("images"), "wrong type, expected a list of image paths");
        } else {
            for (size_t i = 0; i < images->size(); ++i) {
                std::string path;
                if (readAsset(c, k.at("images")[i], (*images)[i], path) && !path.empty()) p.images.push_back(path);
            }
        }
    }
    k.read("playOnStart", p.playOnStart);
    k.read("loop", p.loop);
    k.read("duration", p.duration);
    // Every particle is drawn and moved each tick: a count past the cap would stop the game.
    const std::string between = "must be from 0 to " + std::to_string(kMaxParticles);
    // Each count is checked only when the file gives it, and both ends are allowed: a burst of 0
    // passes, -1 does not. The three checks stand alone, so one load can report them all.
    if (k.read("burst", p.burst) && (p.burst < 0 || p.burst > kMaxParticles)) c.error(k.at("burst"), between);
    if (k.read("rate", p.rate) && (p.rate < 0 || p.rate > static_cast<float>(kMaxParticles))) c.error(k.at("rate"), between + " a second");
    if (k.read("maxParticles", p.maxParticles) && (p.maxParticles < 0 || p.maxParticles > kMaxParticles))
        c.error(k.at("maxParticles"), between);
    k.read("speed", p.speed);
    k.read("lifetime", p.lifetime);
    k.read("size", p.size);
    k.read("angle", p.angle);
    k.read("spin", p.spin);
    k.read("gravity", p.gravity);
    k.read("spawnArea", p.spawnArea);
    k.read("colorA", p.colorA);
    k.read("colorB", p.colorB);
    k.read("fadeOut", p.fadeOut);
    k.read("shrink", p.shrink);
    k.read("layer", p.layer);
    k.read("order", p.order);
}

void fillButton(Context& c, Keys& k, Button& b) {
    k.read("interactable", b.interactable);
    k.read("pressedTint", b.pressedTint);
    const Json* actions = k.take("onClick");
    if (!actions) return;
    if (!actions->is_array()) {
        c.error(k.at("onClick"), "wrong type, expected a list of click actions");
        return;
    }
    for (size_t i = 0; i < actions->size(); ++i) {
        Keys a(c, k.at("onClick")[i], (*actions)[i]);
        if (!a.isObject()) continue;
        ClickAction action;
        bool ok = true;
        // Pairs each required key with the field it fills, so script and method get the same two
        // checks and an action lacking both reports both.
        for (auto [key, out] : {std::pair{"script", &action.script}, std::pair{"method", &action.method}}) {
            if (!a.take(key)) {
                c.error(a.at(key), "missing field");
                ok = false;
            }
            ok = a.read(key, *out) && ok;
        }
        a.read("target", action.target);
        // The argument is handed over as text; numbers and flags are written as the file has them.
        if (const Json* arg = a.take("arg")) {
            // get gives a string without its quotes, where dump would keep them. For the others
            // dump gives the JSON text: 3 becomes "3" and true becomes "true".
            if (arg->is_string()) action.arg = arg->get<std::string>();
            else if (arg->is_number() || arg->is_boolean()) action.arg = arg->dump();
            else c.error(a.at("arg"), "wrong type, expected a string, number or true/false");
        }
        a.finish();
        // An action without a usable script or method is left out; the loop goes on so that later
        // actions are checked too.
        if (ok) b.onClick.push_back(std::move(action));
    }
}

void readAnimator(Context& c, Keys& owner, Object& o) {
    o.animator = readPart<Animator>(c, owner, "animator", [&](Keys& k, Animator& a) {
        std::string path;
        // Taken first to tell a missing controller, which is an error here, from one whose path
        // cannot be read.
        const bool given = k.take("controller") != nullptr;
        if (!given) c.error(k.at("controller"), "missing field");
        else if (k.readAsset("controller", path) && !path.empty()) {
            // Each path is loaded once and shared by the animators that name it. A failed load
            // stays cached with its error text, so the next animator reports the same reason
            // without reading the file again.
            auto [it, fresh] = c.anims.entries.try_emplace(path);
            if (fresh) it->second.controller = loadAnimController(c.assets.path(path), it->second.error);
            a.controller = it->second.controller;
            if (!a.controller)
                c.error(k.at("controller"), "cannot load \"" + path + "\"" + (it->second.error.empty() ? "" : ": " + it->second.error));
        }
        std::string state;
        if (k.read("state", state)) {
            // A state can be checked only against a loaded controller; without one the name is
            // stored as given.
            if (a.controller && !a.controller->find(state)) c.error(k.at("state"), "unknown animator state \"" + state + "\"");
            a.state = state;
        } else if (a.controller) {
            a.state = a.controller->defaultState;
        }
        k.read("enabled", a.enabled);
    });
}

}  // namespace

void readParts(Context& c, Keys& keys, Object& o, Pending& pending) {
    o.sprite = readPart<Sprite>(c, keys, "sprite", fillSprite);
    o.collider = readPart<Collider>(c, keys, "collider", [&](Keys& k, Collider& col) { fillCollider(c, k, col); });
    o.body = readPart<Body>(c, keys, "body", fillBody);
    // Declared out here because fillJoint fills it inside readPart and it is needed after that
    // call returns.
    std::string connected;
    o.joint = readPart<Joint>(c, keys, "joint", [&](Keys& k, Joint& j) { fillJoint(c, k, j, connected); });
    // Relies on the body having been read above; with the joint read first, no body would be there
    // yet.
    if (o.joint && !o.body) c.error(keys.at("joint"), "a joint needs a body on its own object");
    // An empty name leaves nothing to look up, so no link is queued. The location goes along for
    // errors found during binding.
    if (o.joint && !connected.empty()) pending.joints.push_back({o.ref(), connected, keys.at("joint") / "connected"});
    readAnimator(c, keys, o);
    o.particles = readPart<ParticleEffect>(c, keys, "particles", [&](Keys& k, ParticleEffect& p) { fillParticles(c, k, p); });
    o.audio = readPart<AudioSource>(c, keys, "audio", fillAudio);
    o.canvas = readPart<Canvas>(c, keys, "canvas", fillCanvas);
    o.ui = readPart<UiRect>(c, keys, "ui", fillUi);
    o.image = readPart<Image>(c, keys, "image", fillImage);
    o.button = readPart<Button>(c, keys, "button", [&](Keys& k, Button& b) { fillButton(c, k, b); });
    o.text = readPart<Text>(c, keys, "text", [&](Keys& k, Text& t) { fillText(c, k, t); });
    o.line = readPart<Line>(c, keys, "line", fillLine);
}

}  // namespace td::scenefile
