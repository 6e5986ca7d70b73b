// The school bus at its stops. At home (boarding) the bus drives up, the child taps it, the four
// friends walk to it one after another and take their seats, the bus drives off and the scene
// opens again at school (arrival): the bus drives up to the school, the child taps it, the friends
// get off one after another and walk into the school, and the next button shows. The mode is
// BusToDesScene::isBusReachedToSchool when the scene starts. While the children walk the game
// clock runs three times as fast.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class BusScene : public DragDropScene {
public:
    TD_SCRIPT(BusScene)
    void bind(Fields& f) override;
    void start() override;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharacterFront, arrayOfCharacterSide, arrayOfCharacterBack;
    ObjRef busObject;  // a TapTarget on its box collider; children "Ftyre", "Gtyre", "BusSmoke"
    std::vector<ObjRef> arrayOfPositionsInBus;  // the seats, children of the bus
    AudioClip busSound, walkingSound, start_sound;
    HintPath boardingHint, arrivalHint;
    // The bus below its windows. At school they draw under the children who walk beside the bus;
    // its upper half keeps drawing over the children still seated inside.
    std::vector<ObjRef> busLowerParts;

    // --- state -------------------------------------------------------------------------------
    ObjRef busFrontTyre, busBackTyre, BusSmokePS;
    int seatedCount = 0;   // boarding: children in their seats
    int enteredCount = 0;  // arrival: children gone into the school

    // The street's layout, in world units.
    static constexpr float kHomeStopX = 1.94f;
    static constexpr float kHomePavementY = -1.45f;
    static constexpr float kHomeDoorX = 2.74f;
    static constexpr float kLeaveCameraX = 7.48f, kLeaveBusX = 14.32f;
    static constexpr Vec3 kArrivalCamera{13.63f, 0, -10}, kArrivalBus{11.23f, -1.61f, 0};
    static constexpr float kSchoolCameraX = 26.83f, kSchoolStopX = 31.39f;
    static constexpr float kSchoolDoorX = 32.18f, kSchoolPavementY = -1.55f, kSchoolPathX = 26.75f;
    static constexpr Vec3 kSchoolEntrance{27.409f, 0.199f, 0};
    static constexpr float kBoardingGap = 8, kArrivalGap = 5;  // seconds between two children setting off
    static constexpr float kWalkingSpeed = 3;                   // the game speed while they walk
    // Boarding: a child on the pavement draws over the parked bus, then goes in behind its side.
    static constexpr int kPavementRaise = 50;
    static constexpr int kGetOffRaise = 20;

    bool arrival() const { return arrival_; }
    bool waitingForTap() const { return waiting_; }

protected:
    bool offers(Object& object) override;
    void onTapped(Object& target) override;

private:
    int children() const;
    void turnWheels(float seconds);
    void startBoarding();
    void startArrival();
    void board();
    void seated();
    void leave();
    void unload();
    void enteredSchool();

    bool arrival_ = false;
    bool waiting_ = false;
};

}  // namespace td
