#include "scenes/morning/toilet_scene.h"

#include <algorithm>

#include "characters/chosen.h"
#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/morning/washroom_scene.h"
#include "services/sound.h"

namespace td {

namespace {
constexpr float kTummyLockSeconds = 2.0f;
constexpr float kCapOpenY = 0.005f;   // world y of the open lid
constexpr float kCapClosedY = 0.98f;  // local y of the shut lid
}  // namespace

void ToiletScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCurrentCharacter", arrayOfCurrentCharacter)
        .field("CharacterTummy", CharacterTummy)
        .field("CharacterEndPoint", CharacterEndPoint)
        .field("dustbin", dustbin)
        .field("leverHandle", leverHandle)
        .field("TissuePaperRoll", TissuePaperRoll)
        .field("tissuePaper", tissuePaper)
        .field("TissueOpen", TissueOpen)
        .field("TissueFolded", TissueFolded)
        .field("OooHSound", OooHSound)
        .field("flushSound", flushSound)
        .field("tissue_Sound", tissue_Sound)
        .field("chain_Sound", chain_Sound)
        .field("flushPS", flushPS)
        .field("tummyHint", tummyHint)
        .field("sheetHint", sheetHint)
        .field("binHint", binHint)
        .field("leverHint", leverHint);
    f.field("currentCharacter", currentCharacter).state()
        .field("tummyTouchCount", tummyTouchCount).state()
        .field("tissueUsedCount", tissueUsedCount).state()
        .field("arrayOfTissues", arrayOfTissues).state()
        .field("showIndicatorOnBin", showIndicatorOnBin).state();
}

void ToiletScene::start() {
    DragDropScene::start();
    currentCharacter = showChosenChild(arrayOfCurrentCharacter);
    showHint(tummyHint);
}

// The handle answers at any time (it only flushes once the sheets are used); the tummy until it
// is pressed three times, then the roll and the sheets not yet thrown away.
bool ToiletScene::offers(Object& part) {
    if (&part == CharacterTummy.get()) return tummyTouchCount < kPresses;
    if (&part == TissuePaperRoll.get()) return tummyTouchCount >= kPresses;
    if (&part == leverHandle.get()) return true;
    return std::any_of(arrayOfTissues.begin(), arrayOfTissues.end(), [&](const ObjRef& s) { return s.get() == &part; });
}

void ToiletScene::onTapped(Object& target) {
    if (&target == CharacterTummy.get()) pressTummy();
    else tearSheet();
}

void ToiletScene::pressTummy() {
    ++tummyTouchCount;
    hideHint();
    sound::effect(OooHSound);
    if (Object* c = currentCharacter.get(); c && c->animator) c->animator->play("CharacterInToilet_inAction");
    lockDuring(sequence().wait(kTummyLockSeconds).call([this] {
        if (tummyTouchCount < kPresses) {
            showHint(tummyHint);
            return;
        }
        sound::say(tissue_Sound);
        showHint(sheetHint);
    }));
}

// A fresh sheet at the finger, held at once.
void ToiletScene::tearSheet() {
    Object* source = tissuePaper.get();
    Scene* s = scene();
    if (!source || !s) return;
    Object* sheet = s->instantiate(*source);
    sheet->setPosition(drag().location);
    if (sheet->sprite) sheet->sprite->image = TissueOpen.path;
    sheet->setActive(true);
    arrayOfTissues.push_back(sheet);
    pickUp(*sheet);
}

// A sheet still falling to the floor stops there, so the finger alone moves it.
void ToiletScene::onPickedUp(Object& item) { tween::kill(item); }

// Rubbed at the bottom, a sheet folds and spins; the hand then shows the bin, once a drag.
void ToiletScene::onDragged(Object& item) {
    Object* bottom = CharacterEndPoint.get();
    if (&item == leverHandle.get() || !bottom || !drop::pivotInCollider(item, *bottom)) return;
    if (item.sprite) item.sprite->image = TissueFolded.path;
    item.localEuler.z += kSpinPerTick;
    if (showIndicatorOnBin) return;
    showIndicatorOnBin = true;
    showHint(binHint);
}

void ToiletScene::onReleased(Object& item) {
    release();
    showIndicatorOnBin = false;
    if (&item == leverHandle.get()) releaseLever(item);
    else if (Object* bin = dustbin.get(); bin && drop::pivotInSprite(item, *bin)) throwAway(item);
    // Left on the floor, where it can be picked up again.
    else tween::moveY(item, kFloorY, 0.5f);
}

void ToiletScene::releaseLever(Object& lever) {
    if (Vec3::distance(lever.position(), drag().previousPosition) < kLeverPull) return;
    log::info("Handled Used");
    if (tissueUsedCount < kSheets) return;
    WashroomScene::isToiletDone = true;
    sound::effect(flushSound);
    if (Object* ps = flushPS.get()) particles::play(*ps);
    cheerUp();
    revealNextButton();
}

// Into the bin: the lid opens, the sheet spins in, the lid shuts. The child may take the next
// sheet meanwhile.
void ToiletScene::throwAway(Object& sheet) {
    Object& bin = *dustbin;
    if (sheet.sprite) sheet.sprite->order = 2;  // under the bin's front
    std::erase_if(arrayOfTissues, [&](const ObjRef& r) { return r.get() == &sheet || !r; });
    hitEffect(sheet);
    cheerUp();

    const Object* point = bin.child("Point");
    Sequence s = sequence()
                     .then(tween::rotateBy(sheet, 360.0f, 1.0f))
                     .with(tween::scale(sheet, 0.3f, 1.0f))
                     .with(tween::jump(sheet, point ? point->position() : bin.position(), 1, 1, 1.0f));
    if (Object* cap = bin.child("Cap")) s.with(tween::moveY(*cap, kCapOpenY, 1.0f)).then(tween::moveLocalY(*cap, kCapClosedY, 0.5f));
    const bool folded = sheet.sprite && sheet.sprite->image == TissueFolded.path;
    s.call(sheet, [this, &sheet, folded] {
        sheet.destroy();
        sheetThrown(folded);
    });
}

void ToiletScene::sheetThrown(bool folded) {
    // A sheet that never touched the bottom does not count.
    if (!folded) return;
    ++tissueUsedCount;
    if (tissueUsedCount < kSheets) {
        showHint(sheetHint);
    } else if (tissueUsedCount == kSheets) {
        sound::say(chain_Sound);
        showHint(leverHint);
    }
}

}  // namespace td
