#include "scenes/shell/menu/rate_us_script.h"

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "scenes/shell/menu/main_scene.h"
#include "services/gate/parental_gate.h"
#include "services/sound.h"

namespace td {

void RateUsScript::bind(Fields& f) {
    f.field("blackTexture", blackTexture).field("rateUsPopUp", rateUsPopUp).field("question", question).optional();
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
    sound::say(question);
}

void RateUsScript::rateUsButton() {
    // The store is a way out of the game: a grown-up opens it. Until then the card stays, and
    // Later is still there for the child.
    gate::ask(*this, [this] {
        if (MainScene* menu = MainScene::instance()) menu->openStorePage();
        engine().time.timeScale = 1;
        engine().settings.setInt(kRatedKey, 1);
        hide();
    });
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
