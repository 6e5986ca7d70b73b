#include "scenes/morning/facewash_scene.h"

#include <algorithm>

#include "characters/chosen.h"
#include "platform/anim/particles.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "scenes/morning/washroom_scene.h"
#include "services/sound.h"

namespace td {
namespace {

Object* at(const std::vector<ObjRef>& list, size_t i) { return i < list.size() ? list[i].get() : nullptr; }

void setShown(Object* o, bool on) {
    if (o) o->setActive(on);
}

// The mouth layers hang under "SpriteMeshes", which may sit deeper in the rig than the root.
Object* findNamed(Object& root, std::string_view name) {
    if (Object* c = root.child(name)) return c;
    for (auto& c : root.children())
        if (Object* f = findNamed(*c, name)) return f;
    return nullptr;
}

}  // namespace

void FacewashScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharacters", arrayOfCharacters).field("soapObject", soapObject);
    f.field("arrayOfSoapLayer", arrayOfSoapLayer).field("tapOfShink", tapOfShink).field("TapWaterPS", TapWaterPS);
    f.field("toothBrush", toothBrush).field("arrayOfToothBrushFrames", arrayOfToothBrushFrames);
    f.field("mouthPlace", mouthPlace).field("glassObject", glassObject).field("gurgleSplash", gurgleSplash);
    f.field("showerSound", showerSound).field("gurgalSound", gurgalSound).field("sounds_line", sounds_line);
    f.field("soapHint", soapHint).field("tapHint", tapHint).field("brushHint", brushHint).field("glassHint", glassHint);
    f.field("glassAtMouth", glassAtMouth).field("glassTipped", glassTipped);
    f.field("soapWorkDone", soapWorkDone).state().field("waterWorkDone", waterWorkDone).state();
    f.field("isTeethClean", isTeethClean).state();
}

void FacewashScene::start() {
    DragDropScene::start();
    currentCharacter = showChosenChild(arrayOfCharacters);
    if (Object* c = currentCharacter.get()) {
        Object* meshes = findNamed(*c, "SpriteMeshes");
        auto layer = [meshes](const char* name) -> ObjRef { return meshes ? meshes->child(name) : nullptr; };
        arrayOfMouthFrames = {layer("smile"), layer("DirtyTeeths"), layer("CleanTeeths")};
        arrayOfOpenMouthFrames = {layer("smile"), layer("openMouth (3)")};
    }
    showHint(soapHint);
    if (!sounds_line.empty()) sound::say(sounds_line[0]);
}

Object* FacewashScene::smile() const { return at(arrayOfMouthFrames, 0); }
Object* FacewashScene::dirtyTeeth() const { return at(arrayOfMouthFrames, 1); }
Object* FacewashScene::cleanTeeth() const { return at(arrayOfMouthFrames, 2); }
Object* FacewashScene::openMouth() const { return at(arrayOfOpenMouthFrames, 1); }

void FacewashScene::playState(const char* state) {
    if (Object* c = currentCharacter.get(); c && c->animator) c->animator->play(state);
}

// Only the first step not yet done answers.
bool FacewashScene::offers(Object& part) {
    if (&part == soapObject.get()) return !soapWorkDone;
    if (&part == tapOfShink.get()) return soapWorkDone && !waterWorkDone;
    if (&part == toothBrush.get()) return waterWorkDone && !isTeethClean;
    if (&part == glassObject.get()) return isTeethClean;
    return true;
}

// The brush and the mouth as they look while brushing or drinking, or at rest again.
void FacewashScene::showInUse(Object& item, bool on) {
    if (&item == toothBrush.get()) {
        setBrushFrame(on ? 1 : 0);
        setShown(smile(), !on);
        setShown(dirtyTeeth(), on);
        setShown(cleanTeeth(), on);
    } else if (&item == glassObject.get()) {
        setShown(smile(), !on);
        setShown(openMouth(), on);
    }
}

void FacewashScene::onPickedUp(Object& item) { showInUse(item, true); }

// The tap: nothing is picked up, the water runs and the lather washes off.
void FacewashScene::onTapped(Object&) {
    cheerUp();
    hitEffect(drag().location);
    waterWorkDone = true;
    sound::loop(showerSound);
    startRoutine(HandWashEffect());
}

// Brushing: the clean teeth show through as the mouth's progress grows.
void FacewashScene::onRubbed(Object&, RubArea& area) {
    if (area.object() != mouthPlace.get()) return;
    if (Object* clean = cleanTeeth(); clean && clean->sprite) clean->sprite->color = {1, 1, 1, area.progress};
}

void FacewashScene::onRubbedFull(Object& item, RubArea& area) {
    if (&item == toothBrush.get()) {
        teethClean(item);
        return;
    }
    Object* patch = area.object();
    if (std::erase_if(arrayOfSoapLayer, [patch](const ObjRef& p) { return p.get() == patch; }))
        arrayOfSoapLayerTemp.push_back(patch);
    if (arrayOfSoapLayer.empty()) faceLathered(item);
}

// The whole face is lathered: the soap leaves the finger and hops home.
void FacewashScene::faceLathered(Object& soap) {
    handOff();
    sound::stopLoop();
    lower(soap);
    lockDuring(sequence()
                   .then(tween::jump(soap, drag().previousPosition, 1.5f, 1, 0.5f).ease(Ease::Linear))
                   .call(soap, [this, &soap] {
                       soapWorkDone = true;
                       hitEffect(soap);
                   }));
    showHint(tapHint);
}

// Sparkling teeth: the brush hops back to its cup.
void FacewashScene::teethClean(Object& brush) {
    handOff();
    sound::stopLoop();
    lower(brush);
    setBrushFrame(0);
    lockDuring(sequence()
                   .then(tween::jump(brush, drag().previousPosition, 4, 1, 0.5f).ease(Ease::Linear))
                   .call(brush, [this, &brush] {
                       isTeethClean = true;
                       hitEffect(brush);
                       playState("CharacterFrontWashing_TeethCleaned");
                       startRoutine(ResetFaceAfterTeethWash());
                   }));
}

// The glass at the mouth: the child drinks, the glass hops home and the gargle starts. The glass
// keeps its raised sorting, and from here on only the next button answers.
void FacewashScene::onDroppedOn(Object& glass, Object&) {
    finish();
    // The mouth layers stay as set while the child drinks.
    if (Object* c = currentCharacter.get(); c && c->animator) c->animator->enabled = false;
    // The water drains on for a while after the glass has tipped.
    if (Object* water = glass.child("WaterLayer")) tween::scale(*water, Vec3{0.7f, 0.3f, 0}, 1.5f).delay(0.2f);
    sequence()
        .then(tween::move(glass, glassAtMouth, 0.2f))
        .then(tween::scaleY(glass, 0.7f, 1.0f))
        .with(tween::move(glass, glassTipped, 1.0f))
        .call(glass, [this, &glass] {
            showInUse(glass, false);
            tween::scaleY(glass, 1.0f, 1.0f);  // straightens up on the way home
        })
        .then(tween::jump(glass, drag().previousPosition, 3, 1, 0.5f))
        .call(glass, [this, &glass] {
            hitEffect(glass);
            sound::loop(gurgalSound);
            if (Object* c = currentCharacter.get(); c && c->animator) c->animator->enabled = true;
            playState("CharacterFrontWashing_Gargling");
            startRoutine(ResetFaceAfterGurgling());
        });
}

// Let go before the work is done: the item goes straight home and the face looks as before. The
// brushing reached stays for the next try, as the lather does.
void FacewashScene::onReleased(Object& item) {
    showInUse(item, false);
    snapBack();
}

void FacewashScene::setBrushFrame(size_t index) {
    Object* brush = toothBrush.get();
    if (brush && brush->sprite && index < arrayOfToothBrushFrames.size() && !arrayOfToothBrushFrames[index].empty())
        brush->sprite->image = arrayOfToothBrushFrames[index].path;
}

// --- timed steps ---------------------------------------------------------------------------------
Routine FacewashScene::HandWashEffect() {
    auto running = busy();
    co_await wait(0.1f);
    hideHint();
    if (Object* ps = TapWaterPS.get()) particles::play(*ps);
    playState("CharacterFrontWashing_HandWashing");
    for (const ObjRef& p : arrayOfSoapLayerTemp)
        if (Object* patch = p.get()) tween::color(*patch, Color{1, 1, 1, 0}, 2.8f);
    co_await wait(3.0f);
    running.release();
    if (Object* ps = TapWaterPS.get()) particles::stop(*ps);
    sound::stopLoop();
    showHint(brushHint);
    if (sounds_line.size() > 1) sound::say(sounds_line[1]);
}

Routine FacewashScene::ResetFaceAfterTeethWash() {
    auto resting = busy();
    co_await wait(1.0f);
    if (Object* brush = toothBrush.get()) showInUse(*brush, false);
    resting.release();
    showHint(glassHint);
}

Routine FacewashScene::ResetFaceAfterGurgling() {
    co_await wait(2.0f);
    setShown(openMouth(), true);
    co_await wait(0.25f);
    setShown(smile(), true);
    setShown(openMouth(), false);
    auto allDone = [this] {
        if (sounds_line.size() > 2) sound::say(sounds_line[2]);
        revealNextButton();
    };
    if (Object* spray = gurgleSplash.get()) {
        // The spray bursts out, then fades as the button shows.
        sequence()
            .then(tween::scale(*spray, 1.0f, 0.5f))
            .with(tween::move(*spray, {0, 0, 0}, 0.5f))
            .with(tween::color(*spray, Color::white(), 0.5f))
            .call(allDone)
            .then(tween::color(*spray, Color{1, 1, 1, 0}, 0.5f));
    } else {
        allDone();
    }
    sound::stopLoop();
    WashroomScene::isFacewashDone = true;
}

}  // namespace td
