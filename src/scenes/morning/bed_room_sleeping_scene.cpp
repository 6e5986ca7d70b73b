#include "scenes/morning/bed_room_sleeping_scene.h"

#include <string>

#include "characters/character_selection_scene.h"
#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound_manager.h"

namespace td {


namespace {

void playEffect(const AudioClip& clip) {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(clip);
}

Object* findDeep(Object& root, const std::string& name) {
    for (auto& c : root.children()) {
        if (c->name == name) return c.get();
        if (Object* o = findDeep(*c, name)) return o;
    }
    return nullptr;
}

// A disabled collider has no bounds to hit.
bool colliderHit(const Object& o, Vec3 p) {
    return o.collider && o.collider->enabled && LegacyDragDropScene::contains(o, p, Bounds::Collider);
}

void fadeOut(const ObjRef& source, float seconds) {
    Object* o = source.get();
    if (!o || !o->audio) return;
    ObjRef ref = o;
    // Once silent the source is stopped too, so no muted loop keeps a channel.
    tween::volume(*o, 0, seconds).onComplete([ref] {
        if (Object* s = ref.get(); s && s->audio) engine().audio.stop(*s->audio);
    });
}

}  // namespace

void BedRoomSleepingScene::bind(Fields& f) {
    bindDragFields(f);
    f.field("arrayOfCharacters", arrayOfCharacters)
        .field("alarmObject", alarmObject)
        .field("AlarmSound", AlarmSound)
        .field("SnoozingSound", SnoozingSound)
        .field("SleepingPS", SleepingPS)
        .field("badSheet", badSheet)
        .field("bird", bird)
        .field("bedsheetSound", bedsheetSound)
        .field("yawnSound", yawnSound)
        .field("line_1_sound", line_1_sound)
        .field("line_2_sound", line_2_sound)
        .field("line_3_sound", line_3_sound);
}

void BedRoomSleepingScene::start() {
    LegacyDragDropScene::start();
    if (Object* b = nextButton.get()) b->setActive(false);

    int n = CharacterSelectionScene::selectedCharacterNumber;
    if (n < 0 || n >= static_cast<int>(arrayOfCharacters.size())) {
        log::warn("BedRoomSleepingScene: no sleeping child " + std::to_string(n) + ", showing child 0");
        n = 0;
    }
    if (!arrayOfCharacters.empty()) currentCharacter = arrayOfCharacters[static_cast<size_t>(n)];
    if (Object* c = currentCharacter.get()) {
        c->setActive(true);
        if (Object* meshes = c->child("SpriteMeshes")) currentCharacterBlinkingEye = findDeep(*meshes, "blinkingEyes");
        if (!currentCharacterBlinkingEye) log::warn("BedRoomSleepingScene: " + c->path() + " has no SpriteMeshes/blinkingEyes");
    }

    playEffect(line_1_sound);
    startRoutine(sleepThenRing());
}

Routine BedRoomSleepingScene::sleepThenRing() {
    co_await wait(kAlarmDelay);
    StartAlarm();
    co_await wait(0.8f);
    playEffect(line_2_sound);
}

void BedRoomSleepingScene::StartAlarm() {
    isAlarmRinging = true;
    loopHintFrom({5.69f, -1.06f, 0}, {5.02f, -1.79f, 0});
    if (Object* clock = alarmObject.get()) {
        if (clock->animator) clock->animator->enabled = true;
        if (clock->collider) clock->collider->enabled = true;
    }
    // The ringing goes with the shaking clock, not with the sleeping room before it.
    if (Object* s = AlarmSound.get(); s && s->audio) engine().audio.play(*s, *s->audio, s->audio->clip, s->audio->loop);
    if (Object* b = bird.get()) tween::scale(*b, 1.0f, 7.0f);
}

void BedRoomSleepingScene::OnTouchBegin() {
    location = screenToWorld(engine().input.touchPosition());
    location.z = 0;
    if (stop) return;
    if (!isAlarmDone) {
        if (Object* clock = alarmObject.get(); clock && colliderHit(*clock, location)) StopAlarm();
    } else if (Object* sheet = badSheet.get(); sheet && LegacyDragDropScene::contains(*sheet, location, Bounds::Sprite)) {
        PullSheet();
    }
}

void BedRoomSleepingScene::StopAlarm() {
    if (Object* clock = alarmObject.get(); clock && clock->animator) clock->animator->play("AlarmClockAnimation_IDLE");
    if (Object* ps = SleepingPS.get()) particles::stop(*ps);
    playEffect(line_3_sound);
    if (Object* eyes = currentCharacterBlinkingEye.get(); eyes && eyes->animator) eyes->animator->enabled = true;
    hideHint();
    isAlarmDone = true;
    isAlarmRinging = false;
    fadeOut(AlarmSound, 0.2f);
    fadeOut(SnoozingSound, 0.5f);
    showHint({0.94f, -0.14f, 0}, 108.27f, {1.36f, 0.59f, 0});
}

void BedRoomSleepingScene::PullSheet() {
    stop = true;
    cheerUp();
    hideHint();
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(sm->hitPSEffect);
    // The burst goes where the finger touched, not at the sheet's centre.
    if (Object* ps = hitPS.get()) {
        ps->setPosition(location);
        particles::play(*ps);
    }
    playEffect(bedsheetSound);
    if (Object* sheet = badSheet.get()) tween::moveX(*sheet, kSheetGoneX, 2.0f).onComplete([this] { wakeUp(); });
}

void BedRoomSleepingScene::wakeUp() {
    if (Object* c = currentCharacter.get(); c && c->animator) c->animator->play("Character_WakingUpAnimation");
    playEffect(yawnSound);
    isSleepingScenePlayed = true;
    revealNextButton();
}

void BedRoomSleepingScene::loopHintFrom(Vec3 p1, Vec3 p2) {
    Object* hand = indicator.get();
    if (!hand) return;
    tween::kill(*hand);
    hand->setActive(true);
    hand->setPosition(p1);
    tween::move(*hand, p2, 0.5f).loops(-1, LoopType::Restart);
}

}  // namespace td
