// The loading screen between scenes: its bar fills in about 1.7 s, then the scene the table
// names for SceneNumber replaces it.
#pragma once
#include "platform/scene/script.h"
#include "platform/scene/statics.h"

namespace td {

class LoadingScene : public Script {
public:
    TD_SCRIPT(LoadingScene)
    void bind(Fields& f) override;
    void start() override;
    void update() override;

    // Stores the number and shows the loading screen. Callers fade out first.
    static void LoadScene(int sceneNumber);
    static inline Static<int> SceneNumber{"LoadingScene.SceneNumber"};

    ObjRef LoadingBar;
    ObjRef percentageText;
    float LoadingTime = 0.6f;
    bool barFilled = false;
};

}  // namespace td
