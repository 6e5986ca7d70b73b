/*
 * Finds voice clips for objects and numbers and plays them. Number and sign lookups search the
 * current scene's tree for its NumberVoice at every call, so no pointer outlives a scene change.
 * Whatever is missing comes back as an empty clip, which the speaking functions test before
 * playing.
 */
#include "interaction/minigame/spoken.h"

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/sound.h"

namespace td {

void SpokenName::bind(Fields& f) { f.field("clip", clip); }

void NumberVoice::bind(Fields& f) {
    f.field("numbers", numbers).field("plus", plus).optional().field("minus", minus).optional();
}

namespace minigame {
namespace {
NumberVoice* voice() {
    Scene* s = engine().scenes.current();
    return s ? s->root().scriptInChildren<NumberVoice>() : nullptr;
}
}  // namespace

AudioClip nameClip(Object& o) {
    auto* n = o.scriptInChildren<SpokenName>();
    return n ? n->clip : AudioClip{};
}

bool sayName(Object& o) {
    AudioClip c = nameClip(o);
    if (c.empty()) return false;
    sound::say(c);
    return true;
}

AudioClip numberClip(int n) {
    NumberVoice* v = voice();
    // The sign is tested before the cast, which would turn a negative n into a huge index. With 21
    // clips, 20 is spoken and 21 gives an empty clip.
    if (!v || n < 0 || static_cast<size_t>(n) >= v->numbers.size()) return {};
    return v->numbers[static_cast<size_t>(n)];
}
AudioClip plusClip() {
    NumberVoice* v = voice();
    return v ? v->plus : AudioClip{};
}
AudioClip minusClip() {
    NumberVoice* v = voice();
    return v ? v->minus : AudioClip{};
}

void sayNumber(int n) {
    if (AudioClip c = numberClip(n); !c.empty()) sound::say(c);
}

// The clips are taken by value because the routine goes on after the call that started it has
// returned.
Routine sayInTurn(std::vector<AudioClip> clips, float gap) {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (i > 0) co_await wait(gap);
        if (!clips[i].empty()) sound::say(clips[i]);
    }
}

}  // namespace minigame
}  // namespace td
