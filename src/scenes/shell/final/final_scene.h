// The last scene of the day: the bus brings all four children, they get off one by one, walk to
// their places in a row and wave, the bus drives away and everyone says goodbye. The buttons slide
// in at the start and work throughout. No touch puzzle here.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/script.h"

namespace td {

class FinalScene : public Script {
public:
    TD_SCRIPT(FinalScene)
    void bind(Fields& f) override;
    void start() override;

    // Set with the scene.
    std::vector<ObjRef> arrayOfCharacterFront;  // their positions are the places in the row
    std::vector<ObjRef> arrayOfCharacterSide;
    std::vector<ObjRef> arrayOfCharacterBack;
    std::vector<ObjRef> arrayOfPositionsInBus;
    ObjRef busObject;
    AudioClip busSound, walkingSound, start_sound;
    ObjRef goodByeSound;
    std::vector<ObjRef> arrayOfButtons;
    std::string packageName;  // the store page the rate button opens

    // Progress.
    ObjRef myCamera;
    ObjRef Ftyre, Gtyre, BusSmoke;
    int characterCounter = 0;

    static constexpr int kChildren = 4;
    static constexpr float kBusStopX = 3.79f;
    static constexpr float kBusGoneX = 16.81f;
    static constexpr float kDoorX = 4.59f;
    static constexpr float kPavementY = -1.55f;
    static constexpr float kButtonsY = -259.3f;

    // Button action: behind the grown-ups' gate, the game's page in the store, and the menu stops
    // asking for a rating.
    void RateUs();

private:
    void driveBus(float toX, std::function<void()> arrived);
    void busArrived();
    void walkToPlace(int child);
    void arrivedAtPlace(int child);
    void busGone();
    Routine waving();
    Routine buttonsSlideIn();
};

}  // namespace td
