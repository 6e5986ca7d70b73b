// The menu's music object, kept across scenes. Each time the menu starts it drops the kept copy
// and keeps its own fresh "BgMusic", so the tune restarts and there is never a second one.
#pragma once
#include "platform/scene/handle.h"
#include "platform/scene/script.h"
#include "platform/scene/statics.h"

namespace td {

class Scene;

struct BackgroundMusic {
    // MainScene.BgMusic: the kept music object, none when the program starts.
    static inline Static<ObjRef> BgMusic{"MainScene.BgMusic"};
    // Destroys the kept music object now, then finds "BgMusic" in `menu` and keeps it.
    static void keepFrom(Scene& menu);
    // Sets the kept music's volume; nothing happens without it (the menu was never shown).
    static void setVolume(float volume);
    // The level under the day's scenes, once the day has begun (chosen or resumed): one level,
    // whichever way the day started. The menu starts its tune again at its own level.
    static constexpr float kDayVolume = 0.25f;
};

// Put in a scene that plays the menu music without being the menu (stages, QA scenes): it keeps
// the scene's "BgMusic" by the same rule when the scene wakes.
class KeepBackgroundMusic : public Script {
public:
    TD_SCRIPT(KeepBackgroundMusic)
    void awake() override;
};

}  // namespace td
