#include "scenes/morning/toilet_scene.h"

#include <cmath>

#include "characters/character_selection_scene.h"
#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "scenes/morning/washroom_scene.h"
#include "services/sound_manager.h"

namespace td {

namespace {

constexpr Vec3 kTummyHintFrom{-1.921f, -0.04f, 0}, kTummyHintTo{-2.047f, -0.04f, 0};
constexpr float kTummyHintAngle = 38.24f;
constexpr Vec3 kSheetHintFrom{1.536f, -0.802f, 0}, kSheetHintTo{-2.276f, -1.037f, 0};
constexpr Vec3 kBottomHintFrom{-2.36f, -0.96f, 0}, kBottomHintTo{-2.01f, -0.96f, 0};
constexpr float kBottomHintAngle = 59.76f;
constexpr Vec3 kBinHintFrom{2.98f, -0.91f, 0}, kBinHintTo{2.98f, -0.38f, 0};
constexpr float kBinHintAngle = 135.0f;
constexpr Vec3 kLeverHintFrom{-3.91f, 0.03f, 0}, kLeverHintTo{-3.91f, -0.39f, 0};
constexpr float kLeverHintAngle = -44.79f;

// Where the finger may take the flush lever.
constexpr float kLeverMinX = -5.24f, kLeverMaxX = -2.8f;
constexpr float kLeverMinY = 1.62f, kLeverMaxY = 3.43f;

constexpr float kTummyLockSeconds = 2.0f;
constexpr float kCapOpenY = 0.005f;   // world y of the open lid
constexpr float kCapClosedY = 0.98f;  // local y of the shut lid

SoundManager* sound() { return SoundManager::instance(); }

void click() {
    if (SoundManager* sm = sound()) sm->PlayEffect(sm->buttonClick);
}

bool spriteHolds(const ObjRef& ref, Vec3 point) {
    Object* o = ref.get();
    return o && LegacyDragDropScene::contains(*o, point, Bounds::Sprite);
}

}  // namespace

void ToiletScene::bind(Fields& f) {
    bindDragFields(f);
    f.field("arrayOfCurrentCharacter", arrayOfCurrentCharacter)
        .field("CharacterTummy", CharacterTummy)
        .field("CharacterEndPoint", CharacterEndPoint)
        .field("dustbin", dustbin)
        .field("leverHandle", leverHandle)
        .field("TissuePaperRoll", TissuePaperRoll)
        .field("TissueOpen", TissueOpen)
        .field("TissueFolded", TissueFolded)
        .field("OooHSound", OooHSound)
        .field("flushSound", flushSound)
        .field("tissue_Sound", tissue_Sound)
        .field("chain_Sound", chain_Sound)
        .field("flushPS", flushPS);
}

void ToiletScene::start() {
    LegacyDragDropScene::start();
    const int n = CharacterSelectionScene::selectedCharacterNumber;
    if (n >= 0 && n < static_cast<int>(arrayOfCurrentCharacter.size())) currentCharacter = arrayOfCurrentCharacter[static_cast<size_t>(n)];
    if (Object* c = currentCharacter.get()) c->setActive(true);
    showHint(kTummyHintFrom, kTummyHintAngle, kTummyHintTo);
}

void ToiletScene::play(const AudioClip& clip) {
    if (SoundManager* sm = sound()) sm->PlayEffect(clip);
}

// --- touch begins ------------------------------------------------------------------------------
void ToiletScene::OnTouchBegin() {
    location = screenToWorld(engine().input.touchPosition());
    location.z = 0;
    if (stop) return;

    // The flush lever can be taken at any time; it only flushes once the sheets are used.
    if (Object* lever = leverHandle.get(); lever && contains(*lever, location, Bounds::Sprite)) {
        click();
        selectedItem = lever;
        previousPosition = lever->position();
        stop = true;
        return;
    }

    if (tummyTouchCount < kPresses) {
        if (Object* tummy = CharacterTummy.get(); tummy && contains(*tummy, location, Bounds::Collider)) pressTummy();
        return;
    }

    if (spriteHolds(TissuePaperRoll, location)) {
        click();
        hideHint();
        if (Object* sheet = newSheet()) pickSheet(*sheet);
        return;
    }
    for (const ObjRef& ref : arrayOfTissues) {
        if (Object* sheet = ref.get(); sheet && contains(*sheet, location, Bounds::Sprite)) {
            click();
            hideHint();
            pickSheet(*sheet);
            return;
        }
    }
}

void ToiletScene::pressTummy() {
    stop = true;
    ++tummyTouchCount;
    hideHint();
    play(OooHSound);
    Object* c = currentCharacter.get();
    if (!c) {
        stop = false;
        return;
    }
    if (c->animator) c->animator->play("CharacterInToilet_inAction");
    // A move to where it already is: a timer that goes with the character.
    tween::move(*c, c->position(), kTummyLockSeconds).onComplete([this] {
        if (Object* hand = indicator.get()) {
            tween::restart(*hand);
            hand->setActive(true);
        }
        stop = false;
        if (tummyTouchCount >= kPresses) {
            hideHint();
            play(tissue_Sound);
            pointAtSheets();
        }
    });
}

Object* ToiletScene::newSheet() {
    Scene* s = scene();
    if (!s) return nullptr;
    Object* sheet = s->root().createChild("TissuePaper");
    sheet->setPosition(location);
    sheet->sprite = std::make_unique<Sprite>();
    sheet->sprite->image = TissueOpen.path;
    // About a child's hand across, so it reads as one sheet of the roll.
    sheet->sprite->size = {0.9f, 0.9f};
    sheet->sprite->order = 1;
    arrayOfTissues.push_back(sheet);
    return sheet;
}

void ToiletScene::pickSheet(Object& sheet) {
    selectedItem = &sheet;
    previousPosition = sheet.position();
    stop = true;
    // A sheet still falling to the floor stops there, so the finger alone moves it.
    tween::kill(sheet);
    showHint(kBottomHintFrom, kBottomHintAngle, kBottomHintTo);
    setSortingLayerDeep(sheet, SortingLayer::Character);
    raiseSorting(sheet, 100);
    offset = sheet.position() - screenToWorld(engine().input.touchPosition());
}

// --- touch moves -------------------------------------------------------------------------------
void ToiletScene::OnTouchMoved() {
    Object* item = selectedItem.get();
    if (!item) return;
    Vec2 p = engine().input.touchPosition();
    curScreenPoint = {p.x, p.y, 0};

    if (item == leverHandle.get()) {
        location = screenToWorld(p);
        location.z = 0;
        location.x = std::clamp(location.x, kLeverMinX, kLeverMaxX);
        location.y = std::clamp(location.y, kLeverMinY, kLeverMaxY);
        physics::movePosition(*item, location.xy());
        return;
    }

    curPosition = screenToWorld(p) + offset;
    item->setPosition(curPosition);
    Object* bottom = CharacterEndPoint.get();
    if (!bottom || !contains(*bottom, item->position(), Bounds::Collider)) return;
    if (item->sprite) item->sprite->image = TissueFolded.path;
    item->localEuler.z += kSpinPerTick;
    if (!showIndicatorOnBin) {
        showIndicatorOnBin = true;
        showHint(kBinHintFrom, kBinHintAngle, kBinHintTo);
    }
}

// --- touch ends --------------------------------------------------------------------------------
void ToiletScene::OnTouchEnded() {
    Object* item = selectedItem.get();
    if (!item) return;
    hideHint();
    if (item == leverHandle.get()) releaseLever(*item);
    else dropSheet(*item);
    showIndicatorOnBin = false;
    if (SoundManager* sm = sound()) sm->StopLoop();
    stop = false;
    selectedItem.reset();
}

void ToiletScene::releaseLever(Object& lever) {
    if (Vec3::distance(lever.position(), previousPosition) < kLeverPull) return;
    log::info("Handled Used");
    if (tissueUsedCount < kSheets) return;
    WashroomScene::isToiletDone = true;
    play(flushSound);
    if (Object* ps = flushPS.get()) particles::play(*ps);
    cheerUp();
    revealNextButton();
}

void ToiletScene::dropSheet(Object& sheet) {
    Object* bin = dustbin.get();
    if (bin && contains(*bin, sheet.position(), Bounds::Sprite)) {
        throwAway(sheet);
        return;
    }
    // Left on the floor, where it can be picked up again.
    tween::moveY(sheet, kFloorY, 0.5f);
}

void ToiletScene::throwAway(Object& sheet) {
    Object* bin = dustbin.get();
    if (sheet.sprite) sheet.sprite->order = 2;
    std::erase_if(arrayOfTissues, [&](const ObjRef& r) { return r.get() == &sheet || !r; });
    hitEffect(sheet);
    cheerUp();

    Object* cap = bin->child("Cap");
    Object* point = bin->child("Point");
    if (cap) tween::moveY(*cap, kCapOpenY, 1.0f);
    tween::scale(sheet, 0.3f, 1.0f);
    tween::jump(sheet, point ? point->position() : bin->position(), 1, 1, 1.0f);

    const bool folded = sheet.sprite && sheet.sprite->image == TissueFolded.path;
    ObjRef s = &sheet;
    ObjRef lid = cap;
    tween::rotateBy(sheet, 360.0f, 1.0f).onComplete([this, s, lid, folded] {
        auto done = [this, s, folded] {
            if (Object* o = s.get()) o->destroy();
            // A sheet that never touched the bottom does not count.
            if (!folded) return;
            ++tissueUsedCount;
            if (tissueUsedCount < kSheets) pointAtSheets();
            else if (tissueUsedCount == kSheets) {
                play(chain_Sound);
                pointAtLever();
            }
        };
        if (Object* c = lid.get()) tween::moveLocalY(*c, kCapClosedY, 0.5f).onComplete(done);
        else done();
    });
}

void ToiletScene::pointAtSheets() { showHint(kSheetHintFrom, 0, kSheetHintTo); }
void ToiletScene::pointAtLever() { showHint(kLeverHintFrom, kLeverHintAngle, kLeverHintTo); }

}  // namespace td
