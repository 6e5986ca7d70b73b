// The inside of a tween: what it animates, how, and where it is in time. Shared by the manager
// (timing, loops, callbacks) and the kinds (reading and writing object properties).
#pragma once
#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"
#include "platform/tween/easing.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace td {

// The property a tween writes. Values travel as up to four floats (xyz or rgba).
enum class TweenProp : uint8_t {
    Position, LocalPosition, Euler, LocalEuler, Scale,
    SpriteColor, ImageColor, TextColor, Fill, Volume, CameraSize, Value,
};

enum class TweenShape : uint8_t { Lerp, Jump, Shake };

using TweenValues = std::array<float, 4>;

struct Tween {
    uint64_t id = 0;
    ObjRef target;

    // what
    TweenProp prop = TweenProp::Position;
    TweenShape shape = TweenShape::Lerp;
    uint8_t mask = 0b0111;    // components written (bit i = component i)
    TweenValues end{};        // target values, or the change when `relative`
    bool relative = false;
    bool shortestAngle = false;
    float jumpPower = 0;
    int jumps = 1;
    Vec3 shakeStrength;
    int vibrato = 10;
    float randomness = 90;
    bool shakeFadeOut = true;
    std::function<void(float)> setter;  // Value tweens
    float valueFrom = 0;

    // read at the first start
    bool captured = false;
    TweenValues from{}, change{};
    std::vector<Vec3> shakePoints;  // offsets the shake passes through, zero at both ends

    // when
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool realtime = false;

    // where in time
    bool waiting = true;  // still counting the delay
    bool startFired = false;
    float delayLeft = 0;
    float elapsed = 0;    // within the current loop
    int loop = 0;
    bool paused = false;
    bool dead = false;
    uint32_t epoch = 0;   // bumped by restart, kill and complete so a running step can notice
    bool completed = false;  // reached its end (or was sent there), as opposed to killed
    float overshoot = 0;     // the part of its last step that came after its end

    // The sequence it is a step of: that sequence steps it, and keeps it (ended or not) until the
    // sequence itself ends, as a loop may play it again.
    Sequence holder;

    std::function<void()> onStart, onStep, onLoop, onComplete;
};

// Ids are unique across managers and shared by tweens and sequences, so a handle never finds a
// stranger.
uint64_t nextTweenId();

// Finds by id in lists kept in id order (the running ones, then those joined after this step).
template <class T> T* findById(std::initializer_list<const std::vector<std::unique_ptr<T>>*> lists, uint64_t id) {
    auto byId = [](const std::unique_ptr<T>& x, uint64_t v) { return x->id < v; };
    for (auto* list : lists) {
        auto it = std::lower_bound(list->begin(), list->end(), id, byId);
        if (it != list->end() && (*it)->id == id) return it->get();
    }
    return nullptr;
}

// Property access, in tween_kinds.cpp. read() is false when the object lacks the part.
bool readTweenProp(const Object& obj, const Tween& t, TweenValues& out);
void writeTweenProp(Object& obj, const Tween& t, const TweenValues& v);
// Reads the start values and works out the change (and a shake's path).
bool captureTween(Object& obj, Tween& t);
// Writes the value at `fraction` (0..1) of loop `loop`.
void applyTween(Object& obj, const Tween& t, int loop, float fraction);

}  // namespace td
