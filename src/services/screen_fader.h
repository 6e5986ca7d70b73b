// The full-screen cover. Each scene has one: it starts covered and uncovers; before a scene is
// left the direction turns to 1 and the screen covers again within the scene change's wait.
#pragma once
#include "platform/scene/script.h"

namespace td {

class ScreenFader : public Script {
public:
    TD_SCRIPT(ScreenFader)
    void bind(Fields& f) override;
    void awake() override;
    void update() override;
    void onDestroy() override;

    static ScreenFader* instance();

    void sceneLoaded(int direction) { FadingDirection = direction; }

    SpriteAsset FadingTexture;
    float FadingSpeed = 0.8f;
    float a = 1.0f;
    int Depth = -1000;
    int FadingDirection = -1;

    // The cover is redrawn in two passes per frame, so the opacity moves by twice the speed per
    // second: a scene uncovers in about 0.63 s and the 0.8 s wait of a change ends covered.
    static constexpr int kPassesPerFrame = 2;

private:
    void publish();
};

// The way out of a scene change: covers the screen and waits the fade time in real time, whatever
// the game speed, so the next scene loads under a full cover.
//   co_await coverScreen();
//   engine().scenes.load(name);
WaitAwaiter coverScreen();

}  // namespace td
