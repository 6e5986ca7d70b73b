// The road trip, seen from above: the road scrolls down, traffic comes down the lanes towards the
// bus, the child steers the bus between the lanes (BusController) and the bar fills with time;
// each crash (EnemyCarController) knocks it back. A full bar wins the trip and shows the next
// button. The same scripts drive the trip to school and the trip home; the scenes differ in art
// and in their next button.
#pragma once
#include <vector>

#include "platform/scene/script.h"
#include "platform/scene/statics.h"

namespace td {

class BusToDesScene : public Script {
public:
    TD_SCRIPT(BusToDesScene)
    void bind(Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;

    // Set when a trip is won, and when the children have boarded (BusScene): the bus scene then
    // opens at school. A new day clears it.
    static inline Static<bool> isBusReachedToSchool{"BusToDesScene.isBusReachedToSchool"};
    // The running trip (the bus and the traffic reach it here); null outside the trip.
    static BusToDesScene* instance();

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfTrafficPoints;  // one per lane; only x is used
    std::vector<ObjRef> arrayOfBuses;          // traffic templates, inactive; copies go under entry 0's parent
    ObjRef Bg;                                 // the road tile template, inactive, at the tiles' spawn height
    AudioClip crashSound;
    ObjRef loadingFillAmount;  // the progress bar (a UI image's fill amount)
    ObjRef nextButton;

    bool isWon = false;

    // The bar fills in this many seconds of game time without a crash, whatever the frame rate.
    static constexpr float kTripSeconds = 1000.0f / 60.0f;
    static constexpr float kCrashCost = 0.1f;
    static constexpr float kTileEndY = -9.6f, kTileSeconds = 5.0f, kTileEvery = 2.3f;
    static constexpr float kTrafficStartY = 9.0f, kTrafficFirstWait = 0.1f, kTrafficEvery = 1.5f;

    float progress() const;
    // A crash lowers the bar (never below 0); once the trip is won the bar stays full.
    void knockBack(float amount);

private:
    Routine roadRoutine();
    Routine trafficRoutine();
    void fall(Object& tile);
    void setProgress(float value);
};

}  // namespace td
