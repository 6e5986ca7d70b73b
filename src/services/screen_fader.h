// The full-screen cover. Each scene has one: it starts covered and uncovers; before a scene is
// left the direction turns to 1 and the screen covers again within the scene change's wait.
#pragma once
#include <string>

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
    int failuresSeen_ = 0;  // the scene manager's failed loads when last looked at
};

// The way out of a scene change: covers the screen and waits the fade time in real time, whatever
// the game speed, so the next scene loads under a full cover.
//   co_await coverScreen();
//   engine().scenes.load(name);
WaitAwaiter coverScreen();

// The whole way out by name: covers the screen, waits the fade time in real time and loads `name`.
// A scene that comes ends this routine with the old one. When it does not come (not in the build,
// or its file would not load: the log says which) the cover lifts and the routine ends here, in the
// scene that stays, so the caller can let the child go on:
//   co_await leaveFor(goToSceneName);
//   leaving_ = false;  // still here
Routine leaveFor(std::string name);

}  // namespace td
