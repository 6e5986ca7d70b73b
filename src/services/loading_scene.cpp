#include "services/loading_scene.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "services/scene_table.h"
#include "services/screen_fader.h"

namespace td {


void LoadingScene::bind(Fields& f) { f.field("LoadingBar", LoadingBar).field("percentageText", percentageText); }

void LoadingScene::LoadScene(int sceneNumber) {
    SceneNumber = sceneNumber;
    engine().scenes.loadAsync("LoadingScene");
}

void LoadingScene::start() {
    if (Object* bar = LoadingBar.get(); bar && bar->image) bar->image->setFillAmount(0);
    barFilled = false;
    LoadingTime = 0.6f;
    // The bar takes long enough to make the next scene's pictures meanwhile.
    if (const char* next = sceneNameForNumber(SceneNumber); next && engine().prepareScene) engine().prepareScene(next);
}

void LoadingScene::update() {
    Object* bar = LoadingBar.get();
    if (!bar || !bar->image) return;
    Image& image = *bar->image;
    if (image.fillAmount < 1) {
        image.setFillAmount(image.fillAmount + LoadingTime * engine().time.deltaTime);
    } else if (!barFilled) {
        barFilled = true;
        const char* name = sceneNameForNumber(SceneNumber);
        bool loading = false;
        if (!name) log::error("the loading screen has no scene numbered " + std::to_string(SceneNumber) + "; it stays here");
        else loading = engine().scenes.loadAsync(name);
        // A scene this build does not have leaves the loading screen in view, not a black
        // screen: the Back key takes the child home from here.
        if (ScreenFader* fader = ScreenFader::instance()) fader->FadingDirection = loading ? 1 : -1;
    }
    if (Object* label = percentageText.get(); label && label->text)
        label->text->text = "Loading: " + std::to_string(std::lround(image.fillAmount * 100.0f)) + "%";
}

}  // namespace td
