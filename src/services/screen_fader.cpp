#include "services/screen_fader.h"

#include "platform/engine.h"
#include "platform/scene/object.h"

namespace td {


void ScreenFader::bind(Fields& f) {
    f.field("FadingTexture", FadingTexture).field("FadingSpeed", FadingSpeed).optional();
}

void ScreenFader::awake() {
    engine().services.provide(*this);
    failuresSeen_ = engine().scenes.failedLoads();
    publish();  // covered from the very first frame the scene is drawn
}

ScreenFader* ScreenFader::instance() { return engine().services.find<ScreenFader>(); }

void ScreenFader::update() {
    // Real time: pop-ups pause the game and rides speed it up, but the cover keeps its pace.
    float step = engine().time.unscaledDeltaTime;
    // A load this cover was coming down for failed and nothing else is on its way: the scene
    // stays, so it must be seen again. Whoever asked has logged why.
    const SceneManager& scenes = engine().scenes;
    if (scenes.failedLoads() != failuresSeen_) {
        failuresSeen_ = scenes.failedLoads();
        if (FadingDirection == 1 && !scenes.hasPendingLoad()) FadingDirection = -1;
    }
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

Routine leaveFor(std::string name) {
    co_await coverScreen();
    const int failures = engine().scenes.failedLoads();
    // At the end of this tick the new scene replaces the old one and this routine with it.
    if (engine().scenes.load(name)) co_await nextFrame();
    if (engine().scenes.failedLoads() == failures) co_return;  // it came (this routine's object was kept)
    if (ScreenFader* fader = ScreenFader::instance()) fader->FadingDirection = -1;
}

void ScreenFader::publish() {
    auto& overlay = engine().overlay;
    overlay.image = FadingTexture.path;
    overlay.color = {1, 1, 1, a};
}

}  // namespace td
