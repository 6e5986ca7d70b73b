#include "scenes/morning/facewash_scene.h"

#include "characters/character_selection_scene.h"
#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/morning/washroom_scene.h"
#include "services/sound_manager.h"

namespace td {
namespace {

// Where the hand points for each step (fingertip, angle, where it taps towards).
constexpr Vec3 kSoapHint{3.44f, -1.44f, 0}, kSoapHintTo{3.44f, -1.7f, 0};
constexpr Vec3 kFaceHint{0.69f, -1.17f, 0}, kFaceHintTo{0.69f, -1.47f, 0};
constexpr Vec3 kTapHint{-0.67f, -2.79f, 0}, kTapHintTo{-0.51f, -2.94f, 0};
constexpr Vec3 kBrushHint{-2.09f, -2.5f, 0}, kBrushHintTo{-2.09f, -2.13f, 0};
constexpr Vec3 kGlassHint{-3.85f, -0.85f, 0}, kGlassHintTo{-3.85f, -0.5f, 0};
constexpr float kSoapAngle = 130.58f, kTapAngle = 2.81f, kBrushAngle = 132.26f;

// The glass at the lips, then tipped up as the child drinks.
constexpr Vec3 kGlassAtMouth{0, -0.49f, 0};
constexpr Vec3 kGlassTipped{0, -0.239f, 0};

SoundManager* sound() { return SoundManager::instance(); }

Object* at(const std::vector<ObjRef>& list, size_t i) { return i < list.size() ? list[i].get() : nullptr; }

void setShown(Object* o, bool on) {
    if (o) o->setActive(on);
}

// Opacity reached 1 (float steps of 0.01 land a hair below it).
bool full(float alpha) { return alpha >= 0.9999f; }

// The mouth layers hang under "SpriteMeshes", which may sit deeper in the rig than the root.
Object* findNamed(Object& root, std::string_view name) {
    if (Object* c = root.child(name)) return c;
    for (auto& c : root.children())
        if (Object* f = findNamed(*c, name)) return f;
    return nullptr;
}

}  // namespace

void FacewashScene::bind(Fields& f) {
    bindDragFields(f);
    f.field("arrayOfCharacters", arrayOfCharacters)
        .field("soapObject", soapObject)
        .field("arrayOfSoapLayer", arrayOfSoapLayer)
        .field("tapOfShink", tapOfShink)
        .field("TapWaterPS", TapWaterPS)
        .field("toothBrush", toothBrush)
        .field("arrayOfToothBrushFrames", arrayOfToothBrushFrames)
        .field("mouthPlace", mouthPlace)
        .field("glassObject", glassObject)
        .field("gurgleSplash", gurgleSplash)
        .field("soapSound", soapSound)
        .field("showerSound", showerSound)
        .field("brushingSound", brushingSound)
        .field("gurgalSound", gurgalSound)
        .field("sounds_line", sounds_line);
}

void FacewashScene::start() {
    LegacyDragDropScene::start();
    const size_t n = static_cast<size_t>(std::max(0, CharacterSelectionScene::selectedCharacterNumber.value()));
    currentCharacter = at(arrayOfCharacters, n);
    if (Object* c = currentCharacter.get()) {
        c->setActive(true);
        Object* meshes = findNamed(*c, "SpriteMeshes");
        auto layer = [meshes](const char* name) -> ObjRef { return meshes ? meshes->child(name) : nullptr; };
        arrayOfMouthFrames = {layer("smile"), layer("DirtyTeeths"), layer("CleanTeeths")};
        arrayOfOpenMouthFrames = {layer("smile"), layer("openMouth (3)")};
    }
    showHint(kSoapHint, kSoapAngle, kSoapHintTo);
    if (SoundManager* sm = sound(); sm && !sounds_line.empty()) sm->PlayEffect(sounds_line[0]);
}

Object* FacewashScene::smile() const { return at(arrayOfMouthFrames, 0); }
Object* FacewashScene::dirtyTeeth() const { return at(arrayOfMouthFrames, 1); }
Object* FacewashScene::cleanTeeth() const { return at(arrayOfMouthFrames, 2); }
Object* FacewashScene::openMouth() const { return at(arrayOfOpenMouthFrames, 1); }

// --- touch begins: only the first step not yet done answers ---------------------------------
void FacewashScene::OnTouchBegin() {
    location = screenToWorld(engine().input.touchPosition());
    location.z = 0;
    if (stop) return;

    if (!soapWorkDone) {
        Object* soap = soapObject.get();
        if (!soap || !contains(*soap, location, Bounds::Sprite)) return;
        pickUpItem(*soap);
        showHint(kFaceHint, kSoapAngle, kFaceHintTo);
        return;
    }
    if (!waterWorkDone) {
        Object* tap = tapOfShink.get();
        if (tap && contains(*tap, location, Bounds::Collider)) tapTheTap();
        return;
    }
    if (!isTeethClean) {
        Object* brush = toothBrush.get();
        if (!brush || !contains(*brush, location, Bounds::Sprite)) return;
        pickUpItem(*brush);
        setBrushFrame(1);
        setShown(smile(), false);
        setShown(dirtyTeeth(), true);
        setShown(cleanTeeth(), true);
        hideHint();
        return;
    }
    Object* glass = glassObject.get();
    if (!glass || !contains(*glass, location, Bounds::Sprite)) return;
    pickUpItem(*glass);
    setShown(smile(), false);
    setShown(openMouth(), true);
    hideHint();
}

void FacewashScene::pickUpItem(Object& item) {
    if (SoundManager* sm = sound()) sm->PlayEffect(sm->buttonClick);
    selectedItem = &item;
    previousPosition = item.position();
    stop = true;
    tween::pause(item);
    raiseSorting(item, 100);
    offset = item.position() - screenToWorld(engine().input.touchPosition());
}

void FacewashScene::tapTheTap() {
    SoundManager* sm = sound();
    if (sm) {
        sm->PlayCheerUp();
        sm->PlayEffect(sm->hitPSEffect);
    }
    if (Object* ps = hitPS.get()) {
        ps->setPosition(location);
        particles::play(*ps);
    }
    waterWorkDone = true;
    stop = true;
    if (sm) sm->PlayLoop(showerSound);
    startRoutine(HandWashEffect());
}

// --- touch moves: the held item follows the finger, then does its work -------------------------
void FacewashScene::OnTouchMoved() {
    Object* item = selectedItem.get();
    if (!item) return;
    Vec2 p = engine().input.touchPosition();
    curScreenPoint = {p.x, p.y, 0};
    curPosition = screenToWorld(p) + offset;
    curPosition.z = 0;
    item->setPosition(curPosition);
    if (item == soapObject.get()) rubSoap(*item);
    else if (item == toothBrush.get()) brushTeeth(*item);
    else if (item == glassObject.get()) drink(*item);
}

void FacewashScene::rubSoap(Object& soap) {
    const Vec2 at = soap.position().xy();
    SoundManager* sm = sound();
    for (auto it = arrayOfSoapLayer.begin(); it != arrayOfSoapLayer.end();) {
        Object* patch = it->get();
        Rect r;
        if (!patch || !patch->sprite) {  // a patch missing from the scene cannot hold the soap up
            it = arrayOfSoapLayer.erase(it);
            continue;
        }
        if (!patch->spriteBounds(r) || !r.contains(at)) {
            ++it;
            continue;
        }
        if (sm && !sm->IsLoopPlaying()) sm->PlayLoop(soapSound);
        float a = patch->sprite->color.a + kLatherStep;
        if (full(a)) a = 1;
        patch->sprite->color = {1, 1, 1, a};
        if (a >= 1) {
            arrayOfSoapLayerTemp.push_back(*it);
            it = arrayOfSoapLayer.erase(it);
        } else {
            ++it;
        }
    }
    if (!arrayOfSoapLayer.empty()) return;

    // The whole face is lathered: the soap leaves the finger and hops home.
    selectedItem.reset();
    if (sm) sm->StopLoop();
    raiseSorting(soap, -100);
    cheerUp();
    ObjRef s = &soap;
    tween::jump(soap, previousPosition, 1.5f, 1, 0.5f).ease(Ease::Linear).onComplete([this, s] {
        soapWorkDone = true;
        stop = false;
        if (Object* o = s.get()) hitEffect(*o);
    });
    showHint(kTapHint, kTapAngle, kTapHintTo);
}

void FacewashScene::brushTeeth(Object& brush) {
    Object* mouth = mouthPlace.get();
    Rect m, b;
    if (!mouth || !mouth->colliderBounds(m) || !brush.colliderBounds(b) || !m.overlaps(b)) return;
    SoundManager* sm = sound();
    if (sm && !sm->IsLoopPlaying()) sm->PlayLoop(brushingSound);
    Object* clean = cleanTeeth();
    float a = 1;
    if (clean && clean->sprite) {
        a = clean->sprite->color.a + kBrushStep;
        if (full(a)) a = 1;
        clean->sprite->color = {1, 1, 1, a};
    }
    if (a < 1) return;

    // Sparkling teeth: the brush hops back to its cup.
    selectedItem.reset();
    if (sm) sm->StopLoop();
    raiseSorting(brush, -100);
    cheerUp();
    setBrushFrame(0);
    ObjRef br = &brush;
    tween::jump(brush, previousPosition, 4, 1, 0.5f).ease(Ease::Linear).onComplete([this, br] {
        isTeethClean = true;
        if (Object* o = br.get()) hitEffect(*o);
        if (Object* c = currentCharacter.get(); c && c->animator) c->animator->play("CharacterFrontWashing_TeethCleaned");
        startRoutine(ResetFaceAfterTeethWash());
    });
}

void FacewashScene::drink(Object& glass) {
    Object* mouth = mouthPlace.get();
    Rect m, g;
    if (!mouth || !mouth->colliderBounds(m) || !glass.spriteBounds(g) || !m.overlaps(g)) return;

    // From here on only the next button answers: stop stays set to the end of the scene.
    selectedItem.reset();
    cheerUp();
    // The mouth layers stay as set while the child drinks.
    if (Object* c = currentCharacter.get(); c && c->animator) c->animator->enabled = false;
    ObjRef gl = &glass;
    tween::move(glass, kGlassAtMouth, 0.2f).onComplete([this, gl] {
        Object* o = gl.get();
        if (!o) return;
        if (Object* water = o->child("WaterLayer")) tween::scale(*water, Vec3{0.7f, 0.3f, 0}, 1.5f);
        tween::scaleY(*o, 0.7f, 1.0f);
        tween::move(*o, kGlassTipped, 1.0f).onComplete([this, gl] {
            Object* g2 = gl.get();
            if (!g2) return;
            setShown(smile(), true);
            setShown(openMouth(), false);
            tween::scaleY(*g2, 1.0f, 1.0f);
            tween::jump(*g2, previousPosition, 3, 1, 0.5f).onComplete([this, gl] {
                Object* g3 = gl.get();
                if (!g3) return;
                hitEffect(*g3);
                if (SoundManager* sm = sound()) sm->PlayLoop(gurgalSound);
                if (Object* c = currentCharacter.get(); c && c->animator) {
                    c->animator->enabled = true;
                    c->animator->play("CharacterFrontWashing_Gargling");
                }
                startRoutine(ResetFaceAfterGurgling());
            });
        });
    });
}

// --- touch ends while something is still held: it goes straight home ------------------------
void FacewashScene::OnTouchEnded() {
    Object* item = selectedItem.get();
    if (!item) return;
    if (item == toothBrush.get()) {
        setBrushFrame(0);
        setShown(smile(), true);
        setShown(dirtyTeeth(), false);
        setShown(cleanTeeth(), false);  // its opacity stays for the next try
    } else if (item == glassObject.get()) {
        setShown(smile(), true);
        setShown(openMouth(), false);
    }
    if (SoundManager* sm = sound()) sm->StopLoop();
    hideHint();  // it comes back with the next success
    tween::restart(*item);
    raiseSorting(*item, -100);
    item->setPosition(previousPosition);
    stop = false;
    selectedItem.reset();
}

void FacewashScene::setBrushFrame(size_t index) {
    Object* brush = toothBrush.get();
    if (brush && brush->sprite && index < arrayOfToothBrushFrames.size() && !arrayOfToothBrushFrames[index].empty())
        brush->sprite->image = arrayOfToothBrushFrames[index].path;
}

// --- timed steps ---------------------------------------------------------------------------------
Routine FacewashScene::HandWashEffect() {
    co_await wait(0.1f);
    hideHint();
    if (Object* ps = TapWaterPS.get()) particles::play(*ps);
    if (Object* c = currentCharacter.get(); c && c->animator) c->animator->play("CharacterFrontWashing_HandWashing");
    for (const ObjRef& p : arrayOfSoapLayerTemp)
        if (Object* patch = p.get()) tween::color(*patch, Color{1, 1, 1, 0}, 2.8f);
    co_await wait(3.0f);
    stop = false;
    if (Object* ps = TapWaterPS.get()) particles::stop(*ps);
    if (SoundManager* sm = sound()) sm->StopLoop();
    showHint(kBrushHint, kBrushAngle, kBrushHintTo);
    if (SoundManager* sm = sound(); sm && sounds_line.size() > 1) sm->PlayEffect(sounds_line[1]);
}

Routine FacewashScene::ResetFaceAfterTeethWash() {
    co_await wait(1.0f);
    setShown(smile(), true);
    setShown(dirtyTeeth(), false);
    setShown(cleanTeeth(), false);
    stop = false;
    showHint(kGlassHint, kBrushAngle, kGlassHintTo);
}

Routine FacewashScene::ResetFaceAfterGurgling() {
    co_await wait(2.0f);
    setShown(openMouth(), true);
    co_await wait(0.25f);
    setShown(smile(), true);
    setShown(openMouth(), false);
    if (Object* spray = gurgleSplash.get()) {
        ObjRef sp = spray;
        tween::scale(*spray, 1.0f, 0.5f);
        tween::move(*spray, {0, 0, 0}, 0.5f);
        tween::color(*spray, Color::white(), 0.5f).onComplete([this, sp] {
            if (Object* o = sp.get()) tween::color(*o, Color{1, 1, 1, 0}, 0.5f);
            if (SoundManager* sm = sound(); sm && sounds_line.size() > 2) sm->PlayEffect(sounds_line[2]);
            revealNextButton();
        });
    }
    if (SoundManager* sm = sound()) sm->StopLoop();
    WashroomScene::isFacewashDone = true;
    if (!gurgleSplash) {  // nothing to burst out: the button shows at once
        if (SoundManager* sm = sound(); sm && sounds_line.size() > 2) sm->PlayEffect(sounds_line[2]);
        revealNextButton();
    }
}

}  // namespace td
