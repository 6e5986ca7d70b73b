// The main menu: the school bus drives in and idles, the music starts and is kept for the day,
// and Play starts the day. The pop-ups hang off it (privacy, exit, rate us).
#pragma once
#include <string>
#include <vector>

#include "platform/scene/script.h"
#include "platform/scene/statics.h"

namespace td {

class MainScene : public Script {
public:
    TD_SCRIPT(MainScene)
    void bind(Fields& f) override;
    void start() override;

    // The running menu, or null when the menu is not showing.
    static MainScene* instance();
    // How often the menu has started in this run; the rate-us card waits for a return visit.
    static inline Static<int> menuStarts{"MainScene.menuStarts"};
    static constexpr int kRateUsOnStart = 2;
    static constexpr float kRateUsDelay = 5.0f;  // after the bus stops: the welcome is heard out first

    // Play: covers the screen, hides the icons, waits the fade in real time and loads playSceneName,
    // or choiceSceneName when no child was ever chosen (there is no day to go on with yet).
    void GoToNextScene();
    // The scene Play leads to now.
    std::string playTarget() const;
    // Opens the game's page in the store, once a grown-up has passed the gate.
    void RateUsButton();
    // The same at once, for callers that have passed the gate themselves.
    void openStorePage();
    std::string storeAddress() const;

    ObjRef privacyPolicy;
    ObjRef busObject;
    AudioClip busSound;
    AudioClip sound_1;
    ObjRef hit;
    std::string packageName;
    std::string playSceneName;  // the scene that starts the day (the resume scene)
    std::string choiceSceneName = "2.SelectionScene";  // the first run's way in
    std::vector<ObjRef> otherCards;  // while one of these shows (or the gate), the rate-us card waits its turn
    std::string promoPrefab = "promo/icon_canvas";  // the cross-promotion service, made once per run
    ObjRef IconCanvas;          // the cross-promotion canvas, found at start; empty without the service

    static constexpr float kBusStopX = -1.01f;
    static constexpr float kDriveSeconds = 2.0f;

private:
    void busArrived();
    void showRateUs();
    Routine play(std::string target);
    bool cardShowing() const;
    bool leaving_ = false;  // Play was pressed
};

}  // namespace td
