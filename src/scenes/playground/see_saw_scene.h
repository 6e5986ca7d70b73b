// The see-saw. The chosen child sits on one end; the player taps one of the other children to
// sit on the other end, then taps the see-saw: it rocks four times between its two tilts, both
// riders going up and down, and comes to rest. The partner can be changed and the see-saw ridden
// again whenever it is at rest.
//
// The plank is a body on a hinge: a motor turns it after the angle the ride asks for, so its
// tilt is the hinge's and its travel is held by the hinge's limits.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class SeeSawScene : public DragDropScene {
public:
    TD_SCRIPT(SeeSawScene)
    void bind(Fields& f) override;
    void start() override;
    void fixedUpdate() override;

    static constexpr float kTilt = 6.19f;     // degrees either way; the chosen child's end is up at +kTilt
    static constexpr float kRest = -kTilt;    // at rest the chosen child's end is down
    static constexpr int kLoops = 4;
    static constexpr float kLoopSeconds = 1.0f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr Vec3 kChosenSeat{5.75f, -5.27f, 0};
    static constexpr Vec3 kPartnerSeat{-6.09f, -4.1f, 0};

    // The plank's tilt now (world degrees about z).
    float tilt() const;
    bool riding() const { return riding_; }

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharactersFront;  // standing, with their tap areas; the partners after start
    std::vector<ObjRef> arrayOfCharactersSide;   // seated, same order
    ObjRef seesawRenderer;  // the plank; children "Point (0)" (the chosen child's seat) and "Point (1)"
    AudioClip seesawSound, playmatesSound;
    HintPath partnersHint, seesawHint;
    float motorTorque = 5000;  // enough to turn the plank with its riders at once

    ObjRef currentCharacterFront, currentCharacterSide;
    ObjRef opponentCharacterFront, opponentCharacterSide;
    int stepCounter = 0;

protected:
    bool offers(Object& part) override;
    void onTapped(Object& part) override;

private:
    Object* seat(int i) const;
    Object* rider(int i) const;
    void seatPartner(size_t i);
    void standUpPartner();
    void ride();
    void loopEnded();
    void uprightRiders();
    void play(const ObjRef& rider, const char* state);
    TweenRef tiltTo(float from, float to, float seconds);

    ObjRef standby_;  // where seated children wait when nobody rides them
    float target_ = kRest;
    bool riding_ = false;
};

}  // namespace td
