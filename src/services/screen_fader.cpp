#include "services/screen_fader.h"

#include "platform/engine.h"
#include "platform/scene/object.h"

namespace td {


void ScreenFader::bind(Fields& f) {
    f.field("FadingTexture", FadingTexture).field("FadingSpeed", FadingSpeed).optional();
}

void ScreenFader::awake() {
    engine().services.provide(*this);
    publish();  // covered from the very first frame the scene is drawn
}

ScreenFader* ScreenFader::instance() { return engine().services.find<ScreenFader>(); }

void ScreenFader::update() {
    // Real time: pop-ups pause the game and rides speed it up, but the cover keeps its pace.
    float step = engine().time.unscaledDeltaTime;
    for (int pass = 0; pass < kPassesPerFrame; ++pass) a = clamp01(a + static_cast<float>(FadingDirection) * FadingSpeed * step);
    publish();
}

void ScreenFader::onDestroy() {
    // Leave the cover as it is: the next scene's fader takes it over from its first frame.
}

WaitAwaiter coverScreen() {
    ScreenFader* fader = ScreenFader::instance();
    if (fader) fader->FadingDirection = 1;
    return waitRealtime(fader ? fader->FadingSpeed : 0.8f);
}

void ScreenFader::publish() {
    auto& overlay = engine().overlay;
    overlay.image = FadingTexture.path;
    overlay.color = {1, 1, 1, a};
}

}  // namespace td
