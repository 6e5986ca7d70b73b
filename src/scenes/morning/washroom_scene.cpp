#include "scenes/morning/washroom_scene.h"

#include <algorithm>

#include "characters/chosen.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/loading_scene.h"
#include "services/sound.h"

namespace td {

namespace {
constexpr Vec3 kWetCharacterPlace{-1.3f, -1.26f, 0};
constexpr Vec3 kTowelPlace{-2.9f, -0.75f, 0};
constexpr Vec3 kWalkHomeTarget{-1.3f, -10.34f, 0};
}  // namespace

void WashroomScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharacters", arrayOfCharacters)
        .field("arrayOfCharactersWithoutClothes", arrayOfCharactersWithoutClothes)
        .field("toiletBox", toiletBox)
        .field("facewashBox", facewashBox)
        .field("bathBox", bathBox)
        .field("towelObject", towelObject)
        .field("arrayOfWaterDrops", arrayOfWaterDrops)
        .field("walkingSound", walkingSound)
        .field("sounds_lines", sounds_lines)
        .field("toiletHint", toiletHint)
        .field("facewashHint", facewashHint)
        .field("bathHint", bathHint)
        .method("goToHome", [this] { goToHome(); });
    f.field("CurrentCharacter", CurrentCharacter).state().field("currentCharacterWithoutCloth", currentCharacterWithoutCloth).state();
}

void WashroomScene::start() {
    DragDropScene::start();
    CurrentCharacter = showChosenChild(arrayOfCharacters);
    currentCharacterWithoutCloth = chosenChild(arrayOfCharactersWithoutClothes);

    if (!isToiletDone) stage_ = Stage::Toilet;
    else if (!isFacewashDone) stage_ = Stage::Facewash;
    else if (!isBathDone) stage_ = Stage::Bath;
    else stage_ = Stage::Drying;

    if (stage_ != Stage::Drying) {
        const StagePlan p = plan();
        if (Object* c = CurrentCharacter.get()) {
            c->setPosition(p.stand);
            if (p.mirrored) c->localScale = {-c->localScale.x, c->localScale.y, 1};
        }
        showHint(*p.hint);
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
        case Stage::Toilet: return {toiletBox, {-2.85f, -1.71f, 0}, false, &toiletHint, {4.38f, -1.71f, 0}, 4.0f, "3.2.1.ToiletScene"};
        case Stage::Facewash: return {facewashBox, {3.18f, -1.756f, 0}, true, &facewashHint, {1.795f, -0.807f, 0}, 2.0f, "3.2.2.FacewashScene"};
        default: return {bathBox, {1.795f, -0.807f, 0}, true, &bathHint, {-0.78f, -1.0f, 0}, 3.0f, "3.2.3.BathroomScene"};
    }
}

// Only this visit's fixture answers, and the towel once the child is back from the bath.
bool WashroomScene::offers(Object& part) {
    if (&part == towelObject.get()) return stage_ == Stage::Drying;
    if (stage_ == Stage::Drying)
        return std::any_of(arrayOfWaterDrops.begin(), arrayOfWaterDrops.end(), [&](const ObjRef& d) { return d.get() == &part; });
    return &part == plan().box.get();
}

// The tap on the fixture walks the child over; the visit's scene opens when it arrives.
void WashroomScene::onTapped(Object&) {
    hideHint();
    hitEffect(drag().location);
    sound::loop(walkingSound);
    const StagePlan p = plan();
    Sequence walk = sequence();
    if (Object* c = CurrentCharacter.get()) {
        if (c->animator) c->animator->play("CHARACTER_SideWalking");
        walk.then(tween::move(*c, p.walkTarget, p.walkSeconds).ease(Ease::Linear));
    }
    lockDuring(walk.call([this, next = std::string(p.scene)] {
        sound::stopLoop();
        finish();
        engine().scenes.loadAsync(next);
    }));
}

// The glide in stops where it is; the towel goes home to that place.
void WashroomScene::onPickedUp(Object& towel) { tween::kill(towel); }

// A drop fades under the towel (its rub area) and leaves the list when it is dry.
void WashroomScene::onRubbedFull(Object& towel, RubArea& drop) {
    std::erase_if(arrayOfWaterDrops, [&](const ObjRef& d) { return !d || d.get() == drop.object(); });
    if (arrayOfWaterDrops.empty()) allDry(towel);
}

void WashroomScene::onDragged(Object& towel) {
    if (arrayOfWaterDrops.empty()) allDry(towel);
}

void WashroomScene::allDry(Object& towel) {
    // The towel leaves the finger at once; nothing is taken until the next button shows.
    lockDuring(sequence()
                   .then(tween::jump(towel, drag().previousPosition, 1, 1, 1.0f))
                   .then(tween::scale(towel, 0.0f, 0.5f))
                   .call(towel, [this, &towel] {
                       fireworkEffect();
                       towel.setActive(false);
                       // Dry hair too: wet shine left on a dry child reads as tears.
                       if (Object* wet = currentCharacterWithoutCloth.get())
                           if (Object* shine = wet->find("Torso/Head/WetHair")) shine->setActive(false);
                       revealNextButton();
                   }));
    letGo(towel, false);
    playLine(1);
}

void WashroomScene::onReleased(Object& towel) { letGo(towel, true); }

// Home at once or where it is; its shadow stays off and half-dried drops keep what they lost.
void WashroomScene::letGo(Object& towel, bool home) {
    if (home) snapBack();
    else release();
    if (Object* sh = shadowOf(towel)) sh->setActive(false);
}

void WashroomScene::goToHome() {
    if (Object* b = nextButton.get()) b->setActive(false);
    hideHint();
    finish();
    sound::loop(walkingSound);
    Sequence walk = sequence();
    if (Object* wet = currentCharacterWithoutCloth.get()) {
        if (wet->animator) wet->animator->play("CharacterFront_Walking");
        walk.then(tween::move(*wet, kWalkHomeTarget, 4.0f).ease(Ease::Linear));
    }
    walk.call([] {
        sound::stopLoop();
        isBathSceneCompleted = true;
        isToiletDone = false;
        isFacewashDone = false;
        isBathDone = false;
        LoadingScene::LoadScene(2);
    });
}

void WashroomScene::playLine(size_t index) {
    if (index < sounds_lines.size()) sound::say(sounds_lines[index]);
}

}  // namespace td
