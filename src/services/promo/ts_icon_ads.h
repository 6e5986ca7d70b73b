// One icon placement: an image with a button and a first child (its frame). Hidden until the
// service has the icon of record `indexOfAd`, checked once a second; then it shows that icon
// for the rest of the run (unless the grown-ups switch other apps off). A tap asks the
// grown-ups' gate before the store page opens; taps in quick succession count once.
#pragma once
#include <cstdint>

#include "platform/scene/script.h"
#include "services/promo/icon_ad.h"

namespace td {

class TSIconAds : public Script {
public:
    TD_SCRIPT(TSIconAds)
    void bind(Fields& f) override;
    void start() override;
    void update() override;

    int indexOfAd = 0;  // the id of the record shown, set with the scene
    int slot = -1;      // a placement outside the service's canvas joins its list here (2: the pop-up's)
    bool showingAd = false;
    int tempIndex = -1;  // where the shown record stood in the list

    static constexpr float kFirstCheck = 0.5f;  // after it is enabled
    static constexpr float kCheckEvery = 1.0f;
    static constexpr float kTapGap = 1.0f;  // taps closer than this are one tap

    void Tap();

private:
    void check();
    void show(const promo::IconAd& ad, int index);
    void hide();
    promo::IconAd shown_;  // a copy: a fresh list cannot change what a tap opens
    bool listening_ = false;
    double nextCheck_ = 0;
    double lastTap_ = -1e9;
    uint64_t lastFrame_ = 0;
};

// Keeps an icon holder at the screen's left edge and its size in step with the camera's: scale
// (factor x the camera's size) and x at the world x of the screen's left edge, set when enabled.
class ScaleIcons : public Script {
public:
    TD_SCRIPT(ScaleIcons)
    void bind(Fields& f) override;
    void update() override;
    float factor = 180;

private:
    void apply();
    uint64_t lastFrame_ = 0;
};

}  // namespace td
