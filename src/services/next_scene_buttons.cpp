/*
 * Turns button clicks and the Back key into scene changes. Both button scripts hook GoToNextScene
 * to their own button in start(); a click plays the optional burst and starts change(), which
 * loads by number through the loading scene in one class and by name in the other.
 * BackButtonScript polls the key in update() instead, and holds leaving_ while its change runs.
 */
#include "services/next_scene_buttons.h"

#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "services/gate/parental_gate.h"
#include "services/loading_scene.h"
#include "services/screen_fader.h"

namespace td {
namespace {
void playHit(const ObjRef& hit) {
    if (Object* o = hit.get(); o && o->particles) particles::play(*o);
}
// An object without a button gets no listener and no error.
void registerClick(Script& script, const char* cls, std::function<void()> fn) {
    if (Object* o = script.object(); o && o->button) o->button->addListener(cls, "GoToNextScene", std::move(fn));
}
}  // namespace

void GoToNextSceneWithLoadingScript::bind(Fields& f) {
    f.field("sceneNumber", sceneNumber).field("hit", hit).optional();
    f.method("GoToNextScene", [this] { GoToNextScene(); });
}
void GoToNextSceneWithLoadingScript::start() { registerClick(*this, className(), [this] { GoToNextScene(); }); }
void GoToNextSceneWithLoadingScript::GoToNextScene() {
    playHit(hit);
    startRoutine(change());
}
// The load comes after coverScreen() has finished, so the swap happens behind the cover.
Routine GoToNextSceneWithLoadingScript::change() {
    co_await coverScreen();
    LoadingScene::LoadScene(sceneNumber);
}

void GoToNextSceneDirect::bind(Fields& f) {
    f.field("sceneName", sceneName).field("hit", hit).optional();
    f.method("GoToNextScene", [this] { GoToNextScene(); });
}
void GoToNextSceneDirect::start() { registerClick(*this, className(), [this] { GoToNextScene(); }); }
void GoToNextSceneDirect::GoToNextScene() {
    playHit(hit);
    startRoutine(change());
}
Routine GoToNextSceneDirect::change() { co_await leaveFor(sceneName); }

void BackButtonScript::bind(Fields& f) { f.field("goToSceneName", goToSceneName); }
void BackButtonScript::update() {
    // The key that closes the grown-ups' gate is the gate's alone.
    if (!engine().input.backDown() || leaving_ || gate::busy()) return;
    // Set before the routine starts, so presses in later frames return early and cannot start a
    // second change.
    leaving_ = true;
    startRoutine(change());
}
Routine BackButtonScript::change() {
    co_await leaveFor(goToSceneName);
    leaving_ = false;  // the scene did not come: the key works again here
}

}  // namespace td
