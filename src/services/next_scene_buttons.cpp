#include "services/next_scene_buttons.h"

#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/gate/parental_gate.h"
#include "services/loading_scene.h"
#include "services/screen_fader.h"
#include "services/sound.h"

namespace td {
namespace {
// The click, and the burst where the button shows (a world effect, so moved under the widget).
void pressed(Script& button, const ObjRef& hit) {
    sound::click();
    Object* ps = hit.get();
    if (!ps || !ps->particles) return;
    Rect r;
    if (Object* b = button.object(); b && widgetScreenRect(engine(), *b, r)) {
        const Vec2 at = screenToWorld(engine(), r.center());
        ps->setPosition({at.x, at.y, ps->position().z});
    }
    particles::play(*ps);
}
void registerClick(Script& script, const char* cls, std::function<void()> fn) {
    if (Object* o = script.object(); o && o->button) o->button->addListener(cls, "GoToNextScene", std::move(fn));
}
void defaultHit(Script& script, ObjRef& hit) {
    if (hit) return;
    if (Scene* s = script.scene())
        if (Object* ps = s->find("hitPS"); ps && ps->particles) hit = ps->ref();
}
}  // namespace

void GoToNextSceneWithLoadingScript::bind(Fields& f) {
    f.field("sceneNumber", sceneNumber).field("hit", hit).optional();
    f.method("GoToNextScene", [this] { GoToNextScene(); });
}
void GoToNextSceneWithLoadingScript::start() {
    registerClick(*this, className(), [this] { GoToNextScene(); });
    defaultHit(*this, hit);
}
void GoToNextSceneWithLoadingScript::GoToNextScene() {
    pressed(*this, hit);
    startRoutine(change());
}
Routine GoToNextSceneWithLoadingScript::change() {
    co_await coverScreen();
    LoadingScene::LoadScene(sceneNumber);
}

void GoToNextSceneDirect::bind(Fields& f) {
    f.field("sceneName", sceneName).field("hit", hit).optional();
    f.method("GoToNextScene", [this] { GoToNextScene(); });
}
void GoToNextSceneDirect::start() {
    registerClick(*this, className(), [this] { GoToNextScene(); });
    defaultHit(*this, hit);
}
void GoToNextSceneDirect::GoToNextScene() {
    pressed(*this, hit);
    startRoutine(change());
}
Routine GoToNextSceneDirect::change() { co_await leaveFor(sceneName); }

void BackButtonScript::bind(Fields& f) { f.field("goToSceneName", goToSceneName); }
void BackButtonScript::update() {
    // The key that closes the grown-ups' gate is the gate's alone.
    if (!engine().input.backDown() || leaving_ || gate::busy()) return;
    leaving_ = true;
    startRoutine(change());
}
Routine BackButtonScript::change() {
    co_await leaveFor(goToSceneName);
    leaving_ = false;  // the scene did not come: the key works again here
}

}  // namespace td
