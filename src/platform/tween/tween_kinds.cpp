// The kinds of tween: which property each one reads and writes, and the tween:: functions that
// build them.
#include <cmath>
#include <random>
#include <string>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_state.h"

namespace td {
namespace {

// Vectors leave the fourth float at zero, and toVec drops it again on the way back.
TweenValues fromVec(Vec3 v) { return {v.x, v.y, v.z, 0}; }
TweenValues fromColor(Color c) { return {c.r, c.g, c.b, c.a}; }
Vec3 toVec(const TweenValues& v) { return {v[0], v[1], v[2]}; }
Color toColor(const TweenValues& v) { return {v[0], v[1], v[2], v[3]}; }

// Keeps the components the tween does not own, so a moveX and a moveY can run side by side.
TweenValues merge(TweenValues current, const TweenValues& v, uint8_t mask) {
    // `current` is a copy, so the caller's values stay as they were. With current {1, 2, 3, 0}, v
    // {9, 8, 7, 0} and mask 0b0010 the result is {1, 8, 3, 0}.
    for (int i = 0; i < 4; ++i)
        if (mask & (1u << i)) current[static_cast<size_t>(i)] = v[static_cast<size_t>(i)];
    return current;
}

// Brings an angle into -180..180. fmod keeps the sign and leaves less than one full turn, so a
// single correction is enough: 350 becomes -10, -190 becomes 170, and 180 and -180 stay as they
// are.
float wrap180(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

float randomIn(float lo, float hi) {
    if (hasEngine()) return engine().random.range(lo, hi);
    // Used when there is no engine. The fixed seed gives the same run of numbers each time, and
    // being static it moves on from call to call instead of repeating its first number.
    static std::minstd_rand fallback(7);
    return std::uniform_real_distribution<float>(lo, hi)(fallback);
}

// Points the shake passes through: each roughly opposite the last (strayed by `randomness`),
// shrinking to nothing when fading out, and back at zero at the end.
std::vector<Vec3> shakePath(const Tween& t) {
    // Number of legs in the path: vibrato 10 over 0.5 s gives 5 legs and 6 points. The floor of 2
    // leaves at least one point between the two resting ends, even for a zero duration.
    int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(t.vibrato) * t.duration)));
    std::vector<Vec3> points(static_cast<size_t>(n) + 1);
    float angle = randomIn(0, 360);
    const Vec3 s = t.shakeStrength;
    // The first and last points are skipped and keep their zero, so the shake starts and ends on
    // the object's own value.
    for (int i = 1; i < n; ++i) {
        // With 5 legs and fading on, the four moving points have sizes 1, 0.8, 0.6 and 0.4.
        float size = t.shakeFadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(n) : 1;
        float c = std::cos(angle * kDeg2Rad), sn = std::sin(angle * kDeg2Rad);
        // x and z share the cosine while y takes the sine. An axis with zero strength stays still.
        points[static_cast<size_t>(i)] = Vec3{s.x * c, s.y * sn, s.z * c} * size;
        angle += 180 + randomIn(-t.randomness, t.randomness);
    }
    return points;
}

// Finds the leg that `progress` falls on and interpolates along it. With 6 points, 0.5 gives pos
// 2.5, halfway between points 2 and 3. At 1, pos is 5 but i is held at 4, so i + 1 stays in range
// and the result is exactly the last point.
Vec3 shakeOffset(const std::vector<Vec3>& points, float progress) {
    // Also keeps the unsigned size() - 2 below from wrapping round.
    if (points.size() < 2) return {};
    float pos = clamp01(progress) * static_cast<float>(points.size() - 1);
    size_t i = std::min(static_cast<size_t>(pos), points.size() - 2);
    return Vec3::lerp(points[i], points[i + 1], pos - static_cast<float>(i));
}

}  // namespace

// Reading doubles as the test for whether the object has the part: submit() and writeTweenProp()
// both rely on it. On false, `out` is left untouched. Single numbers travel in component 0, which
// is the one kFirst selects.
bool readTweenProp(const Object& obj, const Tween& t, TweenValues& out) {
    switch (t.prop) {
        case TweenProp::Position: out = fromVec(obj.position()); return true;
        case TweenProp::LocalPosition: out = fromVec(obj.localPosition); return true;
        case TweenProp::Euler: out = fromVec(obj.eulerAngles()); return true;
        case TweenProp::LocalEuler: out = fromVec(obj.localEuler); return true;
        case TweenProp::Scale: out = fromVec(obj.localScale); return true;
        case TweenProp::SpriteColor:
            if (!obj.sprite) return false;
            out = fromColor(obj.sprite->color);
            return true;
        case TweenProp::ImageColor:
            if (!obj.image) return false;
            out = fromColor(obj.image->color);
            return true;
        case TweenProp::TextColor:
            if (!obj.text) return false;
            out = fromColor(obj.text->color);
            return true;
        case TweenProp::Fill:
            if (!obj.image) return false;
            out = {obj.image->fillAmount, 0, 0, 0};
            return true;
        case TweenProp::Volume:
            if (!obj.audio) return false;
            out = {obj.audio->volume, 0, 0, 0};
            return true;
        case TweenProp::CameraSize:
            if (!obj.camera) return false;
            out = {obj.camera->size, 0, 0, 0};
            return true;
        // There is no property to read back, so the start is the number given to tween::value().
        case TweenProp::Value: out = {t.valueFrom, 0, 0, 0}; return true;
    }
    return false;
}

void writeTweenProp(Object& obj, const Tween& t, const TweenValues& v) {
    TweenValues cur;
    if (!readTweenProp(obj, t, cur)) return;  // the part went away mid-tween: leave it be
    // Merging with values read just now, not with those from the start, keeps what other tweens or
    // code have since written to the components outside the mask.
    const TweenValues m = merge(cur, v, t.mask);
    // The cases use the part pointers without testing them again, because the read above has
    // already failed if the part is absent. A new property needs a case in both switches.
    switch (t.prop) {
        case TweenProp::Position: obj.setPosition(toVec(m)); break;
        case TweenProp::LocalPosition: obj.localPosition = toVec(m); break;
        case TweenProp::Euler: obj.setEulerAngles(toVec(m)); break;
        case TweenProp::LocalEuler: obj.localEuler = toVec(m); break;
        case TweenProp::Scale: obj.localScale = toVec(m); break;
        case TweenProp::SpriteColor: obj.sprite->color = toColor(m); break;
        case TweenProp::ImageColor: obj.image->color = toColor(m); break;
        case TweenProp::TextColor: obj.text->color = toColor(m); break;
        case TweenProp::Fill: obj.image->setFillAmount(m[0]); break;
        case TweenProp::Volume:
            // With an engine the change goes through its audio system; without one only the stored
            // number is set.
            if (hasEngine()) engine().audio.setVolume(*obj.audio, m[0]);
            else obj.audio->volume = m[0];
            break;
        case TweenProp::CameraSize: obj.camera->size = m[0]; break;
        case TweenProp::Value:
            if (t.setter) t.setter(m[0]);
            break;
    }
}

// Turns the asked end into a start and a change, which is what applyTween() works from. On false
// the tween stays uncaptured. All four components are worked out, and the mask drops the unwanted
// ones at writing time.
bool captureTween(Object& obj, Tween& t) {
    if (!readTweenProp(obj, t, t.from)) return false;
    for (size_t i = 0; i < 4; ++i) {
        // From 2 with end 5, an absolute tween changes by 3 and stops at 5; a relative one changes
        // by 5 and stops at 7.
        float c = t.relative ? t.end[i] : t.end[i] - t.from[i];
        if (t.shortestAngle) {
            // Turn the short way and land exactly on the asked angle (350 -> 10 goes -10 -> 10).
            c = wrap180(c);
            // The start moves by whole turns, not the end: for 350 -> 10, c goes from -340 to 20
            // and the start becomes -10, which is the same pose as 350.
            t.from[i] = t.end[i] - c;
        }
        t.change[i] = c;
    }
    // The random path has to be settled here, since applyTween() only reads it. Drawing it anew on
    // each step would make the object jump about instead of following a line.
    if (t.shape == TweenShape::Shake) t.shakePoints = shakePath(t);
    t.captured = true;
    return true;
}

// Works out the value from the captured start each time, never from the current one, so uneven or
// repeated steps add up no error. Needs captureTween() to have succeeded first.
void applyTween(Object& obj, const Tween& t, int loop, float fraction) {
    // Odd loops of a Yoyo run back: fraction 0.25 of loop 1 is treated as 0.75. The flip comes
    // before the easing, so the way back retraces the same curve.
    const bool backwards = t.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float linear = backwards ? 1 - fraction : fraction;
    const float eased = easeValue(t.ease, linear);
    // Incremental loops carry on from where the last one ended: with a change of 3, loop 2 at
    // eased 0.5 adds 3 * 2.5 = 7.5 to the start.
    const float base = t.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
    TweenValues v = t.from;
    if (t.shape == TweenShape::Shake) {
        // Offsets are added to the start value and ignore `base`, so a shake does not drift from
        // loop to loop. Eased values outside 0..1 are clamped inside shakeOffset().
        Vec3 off = shakeOffset(t.shakePoints, eased);
        v[0] += off.x;
        v[1] += off.y;
        v[2] += off.z;
    } else {
        for (size_t i = 0; i < 4; ++i) v[i] += t.change[i] * (base + eased);
        if (t.shape == TweenShape::Jump) {
            // Each hop is a parabola on linear time, so hops stay even whatever the easing.
            float hop = clamp01(linear) * static_cast<float>(t.jumps);
            // u is the position within the current hop. 4 * u * (1 - u) is 0 at both ends and 1 in
            // the middle, so jumpPower is the height of a hop above the eased line: with 2 jumps,
            // linear 0.25 gives u = 0.5 and the full height.
            float u = hop - std::floor(hop);
            if (hop >= static_cast<float>(t.jumps)) u = 0;
            v[1] += t.jumpPower * 4 * u * (1 - u);
        }
    }
    writeTweenProp(obj, t, v);
}

// --- the tween:: functions ------------------------------------------------------------------------
namespace tween {
namespace {

std::unique_ptr<Tween> make(Object& obj, TweenProp prop, TweenValues end, uint8_t mask, float duration) {
    auto t = std::make_unique<Tween>();
    t->target = obj.ref();
    t->prop = prop;
    t->end = end;
    t->mask = mask;
    // Negative, infinite and NaN durations become zero, which also keeps shakePath() from rounding
    // an infinite number of legs.
    t->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0;
    return t;
}

// Tweens live in the target's scene; an object in no scene, or without the part, gets none.
TweenRef submit(Object& obj, std::unique_ptr<Tween> t, const char* what) {
    Scene* scene = obj.scene();
    if (!scene) {
        log::warn(std::string("tween ") + what + ": \"" + obj.name + "\" is in no scene; nothing will move");
        return {};
    }
    // Only success matters here and the values are thrown away; the real start is read later by
    // captureTween().
    TweenValues probe;
    if (!readTweenProp(obj, *t, probe)) {
        log::warn(std::string("tween ") + what + ": \"" + obj.path() + "\" has no part to animate");
        return {};
    }
    return scene->tweens().add(std::move(t));
}

// Bit i stands for component i, so kZ is bit 2 and alpha is bit 3.
constexpr uint8_t kXYZ = 0b0111, kZ = 0b0100, kRGBA = 0b1111, kFirst = 0b0001;

// One index picks both the slot and the mask bit: i = 1 puts `to` in component 1 with mask 0b0010,
// and the zeros in the other slots are never written.
TweenRef axis(Object& obj, TweenProp prop, int i, float to, float duration, const char* what) {
    TweenValues end{};
    end[static_cast<size_t>(i)] = to;
    return submit(obj, make(obj, prop, end, static_cast<uint8_t>(1u << i), duration), what);
}

TweenRef jumpTo(Object& obj, TweenProp prop, Vec3 end, float power, int jumps, float duration) {
    auto t = make(obj, prop, fromVec(end), kXYZ, duration);
    t->shape = TweenShape::Jump;
    t->jumpPower = power;
    // With zero jumps the hop term would stay at 0 and the object would just slide.
    t->jumps = std::max(1, jumps);
    return submit(obj, std::move(t), "jump");
}

// An absolute angle is reached by the short way round. An added one keeps its full size, so adding
// 720 turns twice instead of being wrapped to nothing.
TweenRef rotation(Object& obj, TweenProp prop, Vec3 euler, float duration, bool added, uint8_t mask = kXYZ) {
    auto t = make(obj, prop, fromVec(euler), mask, duration);
    t->relative = added;
    t->shortestAngle = !added;
    return submit(obj, std::move(t), "rotate");
}

TweenRef shake(Object& obj, TweenProp prop, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto t = make(obj, prop, {}, kXYZ, duration);
    t->shape = TweenShape::Shake;
    t->shakeStrength = strength;
    t->vibrato = std::max(1, vibrato);
    // A stray of 180 either way already covers every direction; 0 makes each swing exactly
    // opposite the last.
    t->randomness = std::clamp(randomness, 0.0f, 180.0f);
    t->shakeFadeOut = fadeOut;
    return submit(obj, std::move(t), "shake");
}

// Sprite first, then UI image, then text: an object shows one of them.
TweenProp colorProp(const Object& obj) {
    if (obj.sprite) return TweenProp::SpriteColor;
    if (obj.image) return TweenProp::ImageColor;
    if (obj.text) return TweenProp::TextColor;
    return TweenProp::SpriteColor;  // none: submit() reports it
}

}  // namespace

TweenRef move(Object& obj, Vec3 to, float duration) {
    return submit(obj, make(obj, TweenProp::Position, fromVec(to), kXYZ, duration), "move");
}
TweenRef moveLocal(Object& obj, Vec3 to, float duration) {
    return submit(obj, make(obj, TweenProp::LocalPosition, fromVec(to), kXYZ, duration), "moveLocal");
}
TweenRef moveX(Object& obj, float to, float d) { return axis(obj, TweenProp::Position, 0, to, d, "moveX"); }
TweenRef moveY(Object& obj, float to, float d) { return axis(obj, TweenProp::Position, 1, to, d, "moveY"); }
TweenRef moveZ(Object& obj, float to, float d) { return axis(obj, TweenProp::Position, 2, to, d, "moveZ"); }
TweenRef moveLocalX(Object& obj, float to, float d) { return axis(obj, TweenProp::LocalPosition, 0, to, d, "moveLocalX"); }
TweenRef moveLocalY(Object& obj, float to, float d) { return axis(obj, TweenProp::LocalPosition, 1, to, d, "moveLocalY"); }
TweenRef moveLocalZ(Object& obj, float to, float d) { return axis(obj, TweenProp::LocalPosition, 2, to, d, "moveLocalZ"); }

TweenRef jump(Object& obj, Vec3 end, float power, int jumps, float duration) {
    return jumpTo(obj, TweenProp::Position, end, power, jumps, duration);
}
TweenRef jumpLocal(Object& obj, Vec3 end, float power, int jumps, float duration) {
    return jumpTo(obj, TweenProp::LocalPosition, end, power, jumps, duration);
}

TweenRef rotate(Object& obj, Vec3 euler, float d) { return rotation(obj, TweenProp::Euler, euler, d, false); }
// Only z is masked in, so the zeros given for x and y do not level the object.
TweenRef rotate(Object& obj, float z, float d) { return rotation(obj, TweenProp::Euler, {0, 0, z}, d, false, kZ); }
TweenRef rotateLocal(Object& obj, Vec3 euler, float d) { return rotation(obj, TweenProp::LocalEuler, euler, d, false); }
TweenRef rotateLocal(Object& obj, float z, float d) {
    return rotation(obj, TweenProp::LocalEuler, {0, 0, z}, d, false, kZ);
}
// Added turns work on the local angles, whereas rotate() works on the world ones.
TweenRef rotateBy(Object& obj, Vec3 by, float d) { return rotation(obj, TweenProp::LocalEuler, by, d, true); }
TweenRef rotateBy(Object& obj, float z, float d) { return rotation(obj, TweenProp::LocalEuler, {0, 0, z}, d, true, kZ); }

TweenRef scale(Object& obj, float to, float d) { return scale(obj, Vec3{to, to, to}, d); }
TweenRef scale(Object& obj, Vec3 to, float d) {
    return submit(obj, make(obj, TweenProp::Scale, fromVec(to), kXYZ, d), "scale");
}
TweenRef scaleX(Object& obj, float to, float d) { return axis(obj, TweenProp::Scale, 0, to, d, "scaleX"); }
TweenRef scaleY(Object& obj, float to, float d) { return axis(obj, TweenProp::Scale, 1, to, d, "scaleY"); }
TweenRef scaleZ(Object& obj, float to, float d) { return axis(obj, TweenProp::Scale, 2, to, d, "scaleZ"); }

// Shakes act on the local value, so a moving parent still carries the object along. Another tween
// on the same local components would compete with it, as each writes a full value and the later
// write stands.
TweenRef shakePosition(Object& obj, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return shake(obj, TweenProp::LocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
TweenRef shakePosition(Object& obj, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // A single strength shakes in the x-y plane and leaves depth alone.
    return shake(obj, TweenProp::LocalPosition, duration, {strength, strength, 0}, vibrato, randomness, fadeOut);
}
TweenRef shakeRotation(Object& obj, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return shake(obj, TweenProp::LocalEuler, duration, strength, vibrato, randomness, fadeOut);
}
TweenRef shakeRotation(Object& obj, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // A single strength rocks the object about z only.
    return shake(obj, TweenProp::LocalEuler, duration, {0, 0, strength}, vibrato, randomness, fadeOut);
}

TweenRef color(Object& obj, Color to, float d) {
    return submit(obj, make(obj, colorProp(obj), fromColor(to), kRGBA, d), "color");
}
TweenRef fade(Object& obj, float alpha, float d) {
    // Only alpha is masked in, so the object keeps whatever red, green and blue it has.
    return submit(obj, make(obj, colorProp(obj), {0, 0, 0, alpha}, 0b1000, d), "fade");
}
TweenRef fill(Object& obj, float amount, float d) {
    // The amount is held to 0..1 here; volume() and cameraSize() pass their targets on as given.
    return submit(obj, make(obj, TweenProp::Fill, {clamp01(amount), 0, 0, 0}, kFirst, d), "fill");
}
TweenRef volume(Object& obj, float to, float d) {
    return submit(obj, make(obj, TweenProp::Volume, {to, 0, 0, 0}, kFirst, d), "volume");
}
TweenRef cameraSize(Object& obj, float to, float d) {
    return submit(obj, make(obj, TweenProp::CameraSize, {to, 0, 0, 0}, kFirst, d), "cameraSize");
}
// Writes no property of the object, which only lends its scene and acts as the target. Each step
// hands the eased number to `setter`; an empty setter is skipped.
TweenRef value(Object& obj, float from, float to, float d, std::function<void(float)> setter) {
    auto t = make(obj, TweenProp::Value, {to, 0, 0, 0}, kFirst, d);
    t->valueFrom = from;
    t->setter = std::move(setter);
    return submit(obj, std::move(t), "value");
}

namespace {
// Null for an object in no scene. The functions below then do nothing, and isTweening() answers
// false.
TweenManager* managerOf(const Object& obj) { return obj.scene() ? &obj.scene()->tweens() : nullptr; }
}  // namespace

void kill(Object& obj, bool complete) {
    if (auto* m = managerOf(obj)) m->killAll(obj.ref(), complete);
}
void pause(Object& obj) {
    if (auto* m = managerOf(obj)) m->pauseAll(obj.ref());
}
void play(Object& obj) {
    if (auto* m = managerOf(obj)) m->playAll(obj.ref());
}
void restart(Object& obj) {
    if (auto* m = managerOf(obj)) m->restartAll(obj.ref());
}
bool isTweening(const Object& obj, bool playingOnly) {
    auto* m = managerOf(obj);
    return m && m->isTweening(obj.ref(), playingOnly);
}

}  // namespace tween
}  // namespace td
