// The two next-button components: each registers GoToNextScene as its button's click action.
// A change plays the burst, covers the screen, waits the fade time in real time, then loads.
#pragma once
#include <string>

#include "platform/scene/script.h"

namespace td {

class GoToNextSceneWithLoadingScript : public Script {
public:
    TD_SCRIPT(GoToNextSceneWithLoadingScript)
    void bind(Fields& f) override;
    void start() override;
    void GoToNextScene();

    int sceneNumber = 0;
    ObjRef hit;

private:
    Routine change();
};

class GoToNextSceneDirect : public Script {
public:
    TD_SCRIPT(GoToNextSceneDirect)
    void bind(Fields& f) override;
    void start() override;
    void GoToNextScene();

    std::string sceneName;
    ObjRef hit;

private:
    Routine change();
};

// The Back key's way out of a scene: when it goes down, covers the screen, waits the fade time in
// real time and loads goToSceneName directly. A second press meanwhile changes nothing. A scene
// the build does not have leaves the child here, uncovered.
class BackButtonScript : public Script {
public:
    TD_SCRIPT(BackButtonScript)
    void bind(Fields& f) override;
    void update() override;

    std::string goToSceneName;

private:
    Routine change();
    bool leaving_ = false;
};

}  // namespace td
