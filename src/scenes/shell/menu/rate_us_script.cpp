#include "scenes/shell/menu/rate_us_script.h"

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace td {

void RateUsScript::bind(Fields& f) {
    f.field("blackTexture", blackTexture).field("rateUsPopUp", rateUsPopUp);
    f.method("ShowRateUs", [this] { ShowRateUs(); });
    f.method("rateUsButton", [this] { rateUsButton(); });
    f.method("WillRateUsLaterButton", [this] { WillRateUsLaterButton(); });
}

RateUsScript* RateUsScript::instance() { return engine().services.find<RateUsScript>(); }

void RateUsScript::start() { engine().services.provide(*this); }

void RateUsScript::ShowRateUs() {
    if (engine().settings.getInt(kRatedKey) != 0) return;
    if (Object* dim = blackTexture.get(); dim && dim->image) {
        dim->image->raycastTarget = true;
        tween::kill(*dim);
        tween::color(*dim, Color{1, 1, 1, kDimAlpha}, kDimSeconds).onComplete(*this, [] { engine().time.timeScale = 0; });
    }
    if (Object* card = rateUsPopUp.get()) card->setActive(true);
}

void RateUsScript::rateUsButton() {
    engine().time.timeScale = 1;
    engine().settings.setInt(kRatedKey, 1);
    hide();
}

void RateUsScript::WillRateUsLaterButton() {
    engine().time.timeScale = 1;
    hide();
}

void RateUsScript::hide() {
    if (Object* dim = blackTexture.get(); dim && dim->image) {
        dim->image->raycastTarget = false;
        // A press before the darkening has finished must not let it pause the game afterwards.
        tween::kill(*dim);
        tween::color(*dim, Color{1, 1, 1, 0}, kDimSeconds);
    }
    if (Object* card = rateUsPopUp.get()) card->setActive(false);
}

}  // namespace td
