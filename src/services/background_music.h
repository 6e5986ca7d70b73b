// The menu's music object, kept across scenes. Each time the menu starts it drops the kept copy
// and keeps its own fresh "BgMusic", so the tune restarts and there is never a second one.
// Each part of the day has a short theme of its own, played on that same object: a scene of
// another part switches the tune (from its beginning, at the volume the music has), a scene of
// the same part or of none (the loading screen, the bus on its way) lets it play on.
#pragma once
#include <string>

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

    // The theme of the part of the day `sceneName` belongs to, "" for none.
    static std::string themeFor(const std::string& sceneName);
    // Puts the kept music on the theme of `scene` unless it plays it already. A scene with a
    // music object of its own (the menu) keeps that one instead, so it is left alone.
    static void followScene(const Scene& scene);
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
