#include "scenes/morning/bed_room_sleeping_scene.h"

#include <string>

#include "characters/chosen.h"
#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {

Object* findDeep(Object& root, const std::string& name) {
    for (auto& c : root.children()) {
        if (c->name == name) return c.get();
        if (Object* o = findDeep(*c, name)) return o;
    }
    return nullptr;
}

void fadeOut(const ObjRef& source, float seconds) {
    Object* o = source.get();
    if (!o || !o->audio) return;
    // Once silent the source is stopped too, so no muted loop keeps a channel.
    tween::volume(*o, 0, seconds).onComplete(*o, [o] { engine().audio.stop(*o->audio); });
}

}  // namespace

void BedRoomSleepingScene::bind(Fields& f) {
    bindKit(f);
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
        .field("line_3_sound", line_3_sound)
        .field("alarmHint", alarmHint)
        .field("sheetHint", sheetHint);
    f.field("isAlarmDone", isAlarmDone).state().field("isAlarmRinging", isAlarmRinging).state();
}

void BedRoomSleepingScene::start() {
    DragDropScene::start();
    currentCharacter = showChosenChild(arrayOfCharacters);
    if (Object* c = currentCharacter.get()) {
        if (Object* meshes = c->child("SpriteMeshes")) currentCharacterBlinkingEye = findDeep(*meshes, "blinkingEyes");
        if (!currentCharacterBlinkingEye) log::warn("BedRoomSleepingScene: " + c->path() + " has no SpriteMeshes/blinkingEyes");
    }
    sound::say(line_1_sound);
    startRoutine(sleepThenRing());
}

Routine BedRoomSleepingScene::sleepThenRing() {
    co_await wait(kAlarmDelay);
    StartAlarm();
}

// The clock answers while it rings, the sheet once the clock is quiet; nothing before the alarm.
bool BedRoomSleepingScene::offers(Object& part) {
    if (&part == alarmObject.get()) return isAlarmRinging;
    if (&part == badSheet.get()) return isAlarmDone;
    return false;
}

void BedRoomSleepingScene::onTapped(Object& target) {
    if (&target == alarmObject.get()) StopAlarm();
    else PullSheet();
}

void BedRoomSleepingScene::StartAlarm() {
    isAlarmRinging = true;
    showHint(alarmHint);
    if (Object* clock = alarmObject.get()) {
        if (clock->animator) clock->animator->enabled = true;
        if (clock->collider) clock->collider->enabled = true;
    }
    // The ringing goes with the shaking clock, not with the sleeping room before it.
    if (Object* s = AlarmSound.get(); s && s->audio) engine().audio.play(*s, *s->audio, s->audio->clip, s->audio->loop);
    if (Object* b = bird.get()) tween::scale(*b, 1.0f, 7.0f);
    tapTheClock = sound::sayAfter(*this, kRingLineDelay, line_2_sound);
}

void BedRoomSleepingScene::StopAlarm() {
    if (Object* clock = alarmObject.get(); clock && clock->animator) clock->animator->play("AlarmClockAnimation_IDLE");
    if (Object* ps = SleepingPS.get()) particles::stop(*ps);
    // "Tap the clock to stop it" is done with: not said after the next line, nor under it.
    tapTheClock.cancel();
    sound::say(line_3_sound);
    if (Object* eyes = currentCharacterBlinkingEye.get(); eyes && eyes->animator) eyes->animator->enabled = true;
    hideHint();
    isAlarmDone = true;
    isAlarmRinging = false;
    fadeOut(AlarmSound, 0.2f);
    fadeOut(SnoozingSound, 0.5f);
    showHint(sheetHint);
}

void BedRoomSleepingScene::PullSheet() {
    finish();  // only the next button answers from now on
    cheerUp();
    hideHint();
    // The burst goes where the finger touched, not at the sheet's centre.
    hitEffect(drag().location);
    sound::effect(bedsheetSound);
    if (Object* sheet = badSheet.get()) tween::moveX(*sheet, kSheetGoneX, 2.0f).onComplete(*this, [this] { wakeUp(); });
}

void BedRoomSleepingScene::wakeUp() {
    if (Object* c = currentCharacter.get(); c && c->animator) c->animator->play("Character_WakingUpAnimation");
    sound::say(yawnSound);
    isSleepingScenePlayed = true;
    revealNextButton();
}

}  // namespace td
