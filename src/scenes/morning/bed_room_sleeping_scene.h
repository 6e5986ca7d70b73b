// The wake-up scene: the chosen child sleeps and snores under the sheet; after the intro the alarm
// rings, a tap on the clock stops it and a tap on the sheet pulls it off. The child wakes and
// yawns, and the next button leads on to the bedroom. Taps only: nothing is ever picked up.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "platform/scene/statics.h"
#include "services/sound.h"

namespace td {

class BedRoomSleepingScene : public DragDropScene {
public:
    TD_SCRIPT(BedRoomSleepingScene)
    void bind(Fields& f) override;
    void start() override;

    // Set once the child is awake; the bedroom reads it to know the day has begun.
    static inline Static<bool> isSleepingScenePlayed{"BedRoomSleepingScene.isSleepingScenePlayed"};

    // Set with the scene.
    std::vector<ObjRef> arrayOfCharacters;
    ObjRef alarmObject;
    ObjRef AlarmSound;
    ObjRef SnoozingSound;
    ObjRef SleepingPS;
    ObjRef badSheet;
    ObjRef bird;
    AudioClip bedsheetSound, yawnSound;
    AudioClip line_1_sound, line_2_sound, line_3_sound;
    HintPath alarmHint;  // at the ringing clock
    HintPath sheetHint;  // at the sheet, once the clock is quiet

    // Progress.
    ObjRef currentCharacter;
    ObjRef currentCharacterBlinkingEye;
    bool isAlarmDone = false;
    bool isAlarmRinging = false;

    static constexpr float kAlarmDelay = 4.0f;
    static constexpr float kRingLineDelay = 0.8f;  // from the first ring to "tap the clock"
    static constexpr float kSheetGoneX = -11.94f;

protected:
    bool offers(Object& part) override;
    void onTapped(Object& target) override;

private:
    sound::PendingLine tapTheClock;  // line_2, until the clock is tapped

    Routine sleepThenRing();
    void StartAlarm();
    void StopAlarm();
    void PullSheet();
    void wakeUp();
};

}  // namespace td
