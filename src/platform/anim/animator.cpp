/*
 * Moves animators forward by one tick and writes the sampled values into the object tree.
 * updateAnimators gathers the animators first; advance() then settles each one's state and time,
 * binds the tracks to their targets if needed, and samples and applies each track. Targets are
 * cached in the Animator with the owner and state they were resolved for. Animator::play only
 * names the state and rewinds, so the pose changes at the next update.
 */
#include <algorithm>
#include <cmath>

#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace td {
namespace {

constexpr int kMaxChainsPerTick = 16;  // zero-length states chained in a ring must not hang a tick

// A broken path is reported once per controller and path, not every tick.
void reportMissing(const AnimController& c, const Object& owner, const std::string& path) {
    // The set belongs to the controller, so when several objects share it only the first one is
    // named in the log.
    if (!c.missingPaths.insert(path).second) return;
    log::warn(c.file + ": \"" + owner.path() + "\" has no child \"" + path + "\"; its track is skipped");
}

void bind(Object& o, Animator& a, const AnimState& s) {
    a.boundOwner = o.ref();
    a.boundState = &s;
    // One entry per track, at the same index. A path that finds nothing keeps its empty reference,
    // and is not looked up again until the next bind.
    a.targets.assign(s.tracks.size(), ObjRef{});
    for (size_t i = 0; i < s.tracks.size(); ++i) {
        const std::string& path = s.tracks[i].path;
        Object* target = path.empty() ? &o : o.find(path);
        if (target) a.targets[i] = target->ref();
        else reportMissing(*a.controller, o, path);
    }
}

// The value of a track at `t`: linear between the keys around it, or the last key reached.
AnimKey sample(const AnimTrack& track, float t) {
    const auto& keys = track.keys;
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // Finds the last key at or before `t`. The two returns above guarantee that a later key
    // exists, so keys[i + 1] is valid after the loop.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    const AnimKey& k0 = keys[i];
    const AnimKey& k1 = keys[i + 1];
    // Images and on/off values cannot be blended: halfway from 0 to 1 would already count as
    // active.
    bool stepped = track.step || track.property == AnimProperty::Sprite || track.property == AnimProperty::Active;
    float span = k1.time - k0.time;
    if (stepped || span <= 0) return k0;
    // Between keys at 1 and 3 seconds, t = 1.5 gives f = 0.25, so a value going from 10 to 20
    // reads 12.5.
    float f = (t - k0.time) / span;
    AnimKey out = k0;
    for (int c = 0; c < 4; ++c) out.v[c] = lerp(k0.v[c], k1.v[c], f);
    return out;
}

void apply(const AnimTrack& track, const AnimKey& k, Object& target) {
    switch (track.property) {
        case AnimProperty::Position:
            target.localPosition.x = k.v[0];
            target.localPosition.y = k.v[1];
            if (!track.keepZ) target.localPosition.z = k.v[2];
            break;
        case AnimProperty::Rotation: target.localEuler.z = k.v[0]; break;
        case AnimProperty::Scale:
            target.localScale.x = k.v[0];
            target.localScale.y = k.v[1];
            break;
        // A sprite takes precedence over an image; a target with neither is left unchanged.
        case AnimProperty::Sprite:
            if (target.sprite) target.sprite->image = k.sprite;
            else if (target.image) target.image->sprite = k.sprite;
            break;
        case AnimProperty::Active: target.setActive(k.v[0] != 0); break;
        case AnimProperty::Color: {
            Color c{k.v[0], k.v[1], k.v[2], k.v[3]};
            if (target.sprite) target.sprite->color = c;
            else if (target.image) target.image->color = c;
            break;
        }
    }
}

void advance(Object& o, Animator& a, float dt) {
    const AnimController& c = *a.controller;
    if (a.state.empty()) {
        if (c.defaultState.empty()) return;
        a.play(c.defaultState);
    }
    const AnimState* s = c.find(a.state);
    if (!s) return;  // play() refuses unknown names; a state set by hand is ignored

    // A finished animator keeps its time but is still applied below, so its last pose is written
    // again each tick. A negative speed runs down to 0 and stays there.
    if (!a.finished) a.time = std::max(0.0f, a.time + dt * s->speed);
    for (int n = 0; !s->loop && a.time >= s->length && !s->next.empty() && n < kMaxChainsPerTick; ++n) {
        const AnimState* next = c.find(s->next);
        if (!next) break;
        // The time beyond the end carries over: at 0.55 in a state of length 0.5, the next one
        // starts at 0.05.
        a.time -= s->length;
        a.state = next->name;
        s = next;
    }
    if (s->loop) {
        // fmod by a zero length would give NaN, so such a loop stays at 0.
        a.time = s->length > 0 ? std::fmod(a.time, s->length) : 0;
    } else if (a.time >= s->length) {
        a.time = s->length;  // holds the last pose
        a.finished = true;
    }

    // The targets fit only the owner and state they were bound for; with another owner's targets
    // the tracks would move that object's children.
    if (a.boundOwner != o.ref() || a.boundState != s || a.targets.size() != s->tracks.size()) bind(o, a, *s);
    for (size_t i = 0; i < s->tracks.size(); ++i)
        if (Object* target = a.targets[i].get()) apply(s->tracks[i], sample(s->tracks[i], a.time), *target);
}

void collect(Object& o, std::vector<ObjRef>& out) {
    if (!o.activeSelf()) return;
    if (o.animator && o.animator->enabled && o.animator->controller) out.push_back(o.ref());
    for (auto& c : o.children()) collect(*c, out);
}

}  // namespace

void updateAnimators(Object& root, float dt) {
    // References are collected before anything is applied, so changes made by tracks do not
    // disturb the walk. An object that a track switches on was not collected and starts next tick.
    std::vector<ObjRef> animated;
    collect(root, animated);
    // Tracks may switch objects off (or on); each animator is checked again when its turn comes.
    for (ObjRef r : animated) {
        Object* o = r.get();
        if (o && o->activeInHierarchy() && o->animator && o->animator->enabled && o->animator->controller)
            advance(*o, *o->animator, dt);
    }
}

// Naming the current state again restarts it. An unknown name leaves the current state running;
// without a controller the name is stored unchecked.
void Animator::play(const std::string& stateName) {
    if (controller && !controller->find(stateName)) {
        // bind() sets the owner, so before the first update the warning cannot name the object.
        Object* owner = boundOwner.get();
        log::warn(controller->file + ": no state \"" + stateName + "\"" + (owner ? " for \"" + owner->path() + "\"" : "") +
                  "; \"" + state + "\" plays on");
        return;
    }
    state = stateName;
    time = 0;
    finished = false;
}

}  // namespace td
