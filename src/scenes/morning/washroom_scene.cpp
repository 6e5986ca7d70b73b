#include "scenes/morning/washroom_scene.h"

#include "characters/character_selection_scene.h"
#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/loading_scene.h"
#include "services/sound_manager.h"

namespace td {


namespace {

// Where the character waits and where the hand points, per stage of the visit.
struct StageLayout {
    Vec3 character;
    bool mirrored;
    Vec3 hintFrom, hintTo;
};
constexpr StageLayout kToiletLayout{{-2.85f, -1.71f, 0}, false, {6.17f, -0.6f, 0}, {6.17f, -0.95f, 0}};
constexpr StageLayout kFacewashLayout{{3.18f, -1.756f, 0}, true, {0.99f, 0.48f, 0}, {0.99f, 0.98f, 0}};
constexpr StageLayout kBathLayout{{1.795f, -0.807f, 0}, true, {-2.38f, 0.24f, 0}, {-2.38f, 0.47f, 0}};
constexpr float kHintAngle = 132.1f;

constexpr Vec3 kWetCharacterPlace{-1.3f, -1.26f, 0};
constexpr Vec3 kTowelPlace{-2.9f, -0.75f, 0};
constexpr Vec3 kWalkHomeTarget{-1.3f, -10.34f, 0};

Object* pick(const std::vector<ObjRef>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

SoundManager* sound() { return SoundManager::instance(); }

}  // namespace

void WashroomScene::bind(Fields& f) {
    bindDragFields(f);
    f.field("arrayOfCharacters", arrayOfCharacters)
        .field("arrayOfCharactersWithoutClothes", arrayOfCharactersWithoutClothes)
        .field("toiletBox", toiletBox)
        .field("facewashBox", facewashBox)
        .field("bathBox", bathBox)
        .field("towelObject", towelObject)
        .field("arrayOfWaterDrops", arrayOfWaterDrops)
        .field("walkingSound", walkingSound)
        .field("sounds_lines", sounds_lines)
        .method("goToHome", [this] { goToHome(); });
}

void WashroomScene::start() {
    LegacyDragDropScene::start();
    const int n = CharacterSelectionScene::selectedCharacterNumber;
    CurrentCharacter = pick(arrayOfCharacters, n);
    currentCharacterWithoutCloth = pick(arrayOfCharactersWithoutClothes, n);
    if (Object* c = CurrentCharacter.get()) c->setActive(true);

    if (!isToiletDone) stage_ = Stage::Toilet;
    else if (!isFacewashDone) stage_ = Stage::Facewash;
    else if (!isBathDone) stage_ = Stage::Bath;
    else stage_ = Stage::Drying;

    if (stage_ != Stage::Drying) {
        const StageLayout& at = stage_ == Stage::Toilet ? kToiletLayout : stage_ == Stage::Facewash ? kFacewashLayout : kBathLayout;
        if (Object* c = CurrentCharacter.get()) {
            c->setPosition(at.character);
            if (at.mirrored) c->localScale = {-c->localScale.x, c->localScale.y, 1};
        }
        showHint(at.hintFrom, kHintAngle, at.hintTo);
        return;
    }

    // Back from the bath: the wet child stands dripping and the towel glides in.
    if (Object* c = CurrentCharacter.get()) c->setActive(false);
    if (Object* wet = currentCharacterWithoutCloth.get()) {
        wet->setPosition(kWetCharacterPlace);
        wet->setActive(true);
    }
    for (const ObjRef& d : arrayOfWaterDrops)
        if (Object* drop = d.get()) drop->setActive(true);
    if (Object* towel = towelObject.get()) tween::move(*towel, kTowelPlace, 1.0f);
    playLine(0);
}

WashroomScene::StagePlan WashroomScene::plan() const {
    switch (stage_) {
        case Stage::Toilet: return {toiletBox, {4.38f, -1.71f, 0}, 4.0f, "3.2.1.ToiletScene"};
        case Stage::Facewash: return {facewashBox, {1.795f, -0.807f, 0}, 2.0f, "3.2.2.FacewashScene"};
        default: return {bathBox, {-0.78f, -1.0f, 0}, 3.0f, "3.2.3.BathroomScene"};
    }
}

void WashroomScene::OnTouchBegin() {
    location = screenToWorld(engine().input.touchPosition());
    location.z = 0;
    if (stop) return;

    if (stage_ != Stage::Drying) {
        // Only this visit's fixture answers; the other two wait for their turn.
        Object* box = plan().box.get();
        if (box && contains(*box, location, Bounds::Collider)) walkToFixture();
        return;
    }

    Object* towel = towelObject.get();
    if (!towel || !contains(*towel, location, Bounds::Sprite)) return;
    if (SoundManager* sm = sound()) sm->PlayEffect(sm->buttonClick);
    selectedItem = towel;
    // The glide in stops where it is; the towel goes home to that place.
    tween::kill(*towel);
    previousPosition = towel->position();
    stop = true;
    if (Object* sh = shadowOf(*towel)) sh->setActive(false);
    raiseSorting(*towel, 100);
    offset = towel->position() - screenToWorld(engine().input.touchPosition());
}

void WashroomScene::walkToFixture() {
    SoundManager* sm = sound();
    if (sm) sm->PlayEffect(sm->buttonClick);
    stop = true;
    hideHint();
    if (sm) sm->PlayEffect(sm->hitPSEffect);
    if (Object* ps = hitPS.get()) {
        ps->setPosition(location);
        particles::play(*ps);
    }
    if (sm) sm->PlayLoop(walkingSound);
    Object* c = CurrentCharacter.get();
    if (!c) return;
    if (c->animator) c->animator->play("CHARACTER_SideWalking");
    const StagePlan p = plan();
    std::string next = p.scene;
    tween::move(*c, p.walkTarget, p.walkSeconds).ease(Ease::Linear).onComplete([next] {
        if (SoundManager* s = sound()) s->StopLoop();
        engine().scenes.loadAsync(next);
    });
}

void WashroomScene::OnTouchMoved() {
    Object* item = followFinger();
    if (!item || item->name != "Towel") return;
    dryDrops(*item);
    if (arrayOfWaterDrops.empty()) allDry(*item);
}

void WashroomScene::dryDrops(const Object& towel) {
    Rect towelRect;
    if (!towel.spriteBounds(towelRect)) return;
    for (auto it = arrayOfWaterDrops.begin(); it != arrayOfWaterDrops.end();) {
        Object* drop = it->get();
        Rect r;
        if (drop && drop->sprite && drop->spriteBounds(r) && r.overlaps(towelRect)) drop->sprite->color.a -= kDryStep;
        // A drop that is gone (dried, or missing from the scene) leaves the list for good.
        if (!drop || !drop->sprite || drop->sprite->color.a <= 0) it = arrayOfWaterDrops.erase(it);
        else ++it;
    }
}

void WashroomScene::allDry(Object& towel) {
    // The towel leaves the finger at once; nothing is taken until the next button shows.
    selectedItem.reset();
    playLine(1);
    ObjRef t = &towel;
    tween::jump(towel, previousPosition, 1, 1, 1.0f).onComplete([this, t] {
        Object* o = t.get();
        if (!o) return;
        tween::scale(*o, 0.0f, 0.5f).onComplete([this, t] {
            fireworkEffect();
            if (Object* o2 = t.get()) o2->setActive(false);
            stop = false;
            revealNextButton();
        });
    });
}

void WashroomScene::OnTouchEnded() {
    Object* towel = selectedItem.get();
    if (!towel) return;
    if (SoundManager* sm = sound()) sm->StopLoop();
    raiseSorting(*towel, -100);
    towel->setPosition(previousPosition);
    stop = false;
    selectedItem.reset();
    // Its shadow stays hidden and half-dried drops keep what they lost.
}

void WashroomScene::goToHome() {
    if (Object* b = nextButton.get()) b->setActive(false);
    hideHint();
    if (SoundManager* sm = sound()) sm->PlayLoop(walkingSound);
    Object* wet = currentCharacterWithoutCloth.get();
    auto leave = [] {
        if (SoundManager* s = sound()) s->StopLoop();
        isBathSceneCompleted = true;
        isToiletDone = false;
        isFacewashDone = false;
        isBathDone = false;
        LoadingScene::LoadScene(2);
    };
    if (!wet) {
        leave();
        return;
    }
    if (wet->animator) wet->animator->play("CharacterFront_Walking");
    tween::move(*wet, kWalkHomeTarget, 4.0f).ease(Ease::Linear).onComplete(leave);
}

void WashroomScene::playLine(size_t index) {
    if (index >= sounds_lines.size()) return;
    if (SoundManager* sm = sound()) sm->PlayEffect(sounds_lines[index]);
}

}  // namespace td
