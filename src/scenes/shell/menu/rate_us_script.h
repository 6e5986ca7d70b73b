// The rate-us card. It darkens the screen, then pauses the game while it asks; once the child has
// pressed Rate ("IsWeRated" is 1) it never shows again, in this run or any later one.
#pragma once
#include "platform/scene/script.h"

namespace td {

class RateUsScript : public Script {
public:
    TD_SCRIPT(RateUsScript)
    void bind(Fields& f) override;
    void start() override;

    static RateUsScript* instance();
    static constexpr const char* kRatedKey = "IsWeRated";

    void ShowRateUs();
    // Rate: behind the grown-ups' gate, opens the store page, stores the rating and closes.
    void rateUsButton();
    void WillRateUsLaterButton();

    ObjRef blackTexture;  // a full-screen image: it darkens and blocks touches while the card shows
    ObjRef rateUsPopUp;
    AudioClip question;  // the card's question, spoken as it shows

    static constexpr float kDimSeconds = 0.5f;
    static constexpr float kDimAlpha = 0.5f;

private:
    void hide();
};

}  // namespace td
