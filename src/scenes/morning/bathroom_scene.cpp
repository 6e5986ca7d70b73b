#include "scenes/morning/bathroom_scene.h"

#include <algorithm>

#include "characters/character_selection_scene.h"
#include "characters/chosen.h"
#include "platform/anim/particles.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "scenes/morning/washroom_scene.h"
#include "services/next_scene_buttons.h"
#include "services/sound.h"

namespace td {
namespace {

constexpr float kPourAngle = 107.6f;

Object* at(const std::vector<ObjRef>& list, size_t i) { return i < list.size() ? list[i].get() : nullptr; }

// Takes `o` out of the list; false when it was not in it.
bool take(std::vector<ObjRef>& list, const Object* o) {
    return std::erase_if(list, [o](const ObjRef& r) { return r.get() == o; }) > 0;
}

void fadeDeep(Object& o, float seconds) {
    if (o.sprite) tween::fade(o, 0, seconds);
    for (auto& c : o.children()) fadeDeep(*c, seconds);
}

}  // namespace

void BathroomScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharacters", arrayOfCharacters).field("arrayOfTools", arrayOfTools);
    f.field("parentOfTools", parentOfTools);
    f.field("arrayOfShampooBubbles_Head", arrayOfShampooBubbles_Head);
    f.field("arrayOfShampooBubbles_Foot", arrayOfShampooBubbles_Foot);
    f.field("arrayOfShampooBubblesTemp", arrayOfShampooBubblesTemp).optional();
    f.field("arrayOfindiTemp", arrayOfindiTemp).field("FootObject", FootObject).field("BlackFootColor", BlackFootColor);
    f.field("arrayOfFootColors", arrayOfFootColors).optional();
    f.field("handIndicator", handIndicator).field("arrayOfWaterDrops", arrayOfWaterDrops);
    f.field("bubbleSound", bubbleSound).field("ShowerSound", ShowerSound).field("sounds_lines", sounds_lines);
    f.field("headHint", headHint).field("bottleOverHead", bottleOverHead);
    f.field("facewashDone", facewashDone).state().field("headwork", headwork).state();
    f.field("legWashDone", legWashDone).state().field("ShowerDone", ShowerDone).state();
}

void BathroomScene::start() {
    DragDropScene::start();
    const int n = CharacterSelectionScene::selectedCharacterNumber;
    if (Object* feet = FootObject.get(); feet && feet->sprite) {
        if (n >= 0 && static_cast<size_t>(n) < arrayOfFootColors.size())
            feet->sprite->color = arrayOfFootColors[static_cast<size_t>(n)];
        if (n == 3) feet->sprite->color = BlackFootColor;
    }
    if (Object* tray = parentOfTools.get()) tween::moveLocalX(*tray, 0, 1.0f);
    if (Object* first = firstTool()) pulse(*first);
    currentCharacter = showChosenChild(arrayOfCharacters);
    if (!sounds_lines.empty()) sound::say(sounds_lines[0]);
}

Object* BathroomScene::firstTool() const { return at(arrayOfTools, 0); }

// A tool answers only in its turn; the soap comes up through its stand. Lather and drop places
// take whatever their parts accept.
bool BathroomScene::offers(Object& part) { return part.script<RubArea>() || &part == firstTool(); }

// The current tool breathes a little so the child knows what to touch.
void BathroomScene::pulse(Object& tool) {
    tween::scale(tool, tool.localScale.x - 0.05f, 0.5f).loops(-1, LoopType::Restart);
}

void BathroomScene::onTapped(Object& tool) {
    if (tool.name == "BubbleBottle") {
        pourShampoo(tool);
    } else if (tool.name == "HeadPlace") {
        hideHint();
        if (Object* hand = handIndicator.get()) hand->setActive(true);
        startRoutine(headLather());
    } else if (tool.name == "SoapStand") {
        if (Object* soap = tool.child("SoapObject")) {
            tween::kill(tool);
            pickUp(*soap);
        }
    } else if (tool.name == "Towel") {
        bathDone();
    }
}

// The shampoo pours by itself: over the head, tipped, and home again.
void BathroomScene::pourShampoo(Object& bottle) {
    tween::kill(bottle);
    const Vec3 home = bottle.position();
    lockDuring(sequence()
                   .then(tween::jumpLocal(bottle, bottleOverHead, 1, 1, 1.0f))
                   .then(tween::rotate(bottle, kPourAngle, 1.0f))
                   .call(bottle, [&bottle] {
                       if (Object* ps = bottle.child("Particle_PS")) particles::play(*ps);
                   })
                   .wait(2.0f)
                   .then(tween::rotate(bottle, 0.0f, 1.0f))
                   .then(tween::jump(bottle, home, 1, 1, 0.5f).ease(Ease::Linear))
                   .call(bottle, [this, &bottle] {
                       hitEffect(bottle);
                       useUp(&bottle);
                       facewashDone = true;
                       showHint(headHint);
                   }));
}

Routine BathroomScene::headLather() {
    auto lathering = busy();
    for (const ObjRef& p : arrayOfShampooBubbles_Head)
        if (Object* patch = p.get()) tween::color(*patch, Color::white(), 4.0f);
    arrayOfShampooBubblesTemp.insert(arrayOfShampooBubblesTemp.end(), arrayOfShampooBubbles_Head.begin(),
                                     arrayOfShampooBubbles_Head.end());
    arrayOfShampooBubbles_Head.clear();
    co_await wait(4.0f);
    if (Object* hand = handIndicator.get()) hand->setActive(false);
    useUp(firstTool());
    headwork = true;
    slideTray();
    if (Object* next = firstTool()) {
        if (next->sprite) next->sprite->color = Color::white();
        pulse(*next);
    }
}

// All clean: the bath ends at once and the washroom dries the child.
void BathroomScene::bathDone() {
    WashroomScene::isBathDone = true;
    finish();
    revealNextButton();
    if (Object* b = nextButton.get())
        if (auto* go = b->script<GoToNextSceneWithLoadingScript>()) go->GoToNextScene();
}

void BathroomScene::onPickedUp(Object& item) {
    if (item.name == "SoapObject") {
        sound::loop(bubbleSound);
        // A turn in the hand, then a little scrubbing wiggle for as long as it is held.
        sequence().then(tween::rotate(item, 24.44f, 0.5f)).then(tween::rotateBy(item, 10.0f, 0.2f).loops(-1));
    } else if (item.name == "Shower") {
        tween::kill(item);
        sound::loop(ShowerSound);
        showRinseHints(true);
        if (Object* ps = item.child("WaterDropPS")) particles::play(*ps);
    }
}

void BathroomScene::onRubbedFull(Object& item, RubArea& area) {
    Object* spot = area.object();
    if (item.name == "SoapObject") {
        if (take(arrayOfShampooBubbles_Foot, spot)) arrayOfShampooBubblesTemp.push_back(spot);
        if (arrayOfShampooBubbles_Foot.empty()) feetLathered(item);
    } else {
        rinsed(item, *spot);
    }
}

// Both feet are foamy: the soap goes back to its stand and the tray brings the shower.
void BathroomScene::feetLathered(Object& soap) {
    handOff();
    sound::stopLoop();
    tween::kill(soap);
    soap.localEuler.z = 0;
    lockDuring(sequence()
                   .then(tween::jump(soap, drag().previousPosition, 3, 1, 0.5f).ease(Ease::Linear))
                   .call(soap, [this, &soap] {
                       if (soap.sprite) soap.sprite->order = 102;
                       hitEffect(soap);
                       // The stand moves on only once its soap is home, so the bar rides along with it.
                       useUp(soap.parent());
                       legWashDone = true;
                       advanceTray();
                   }));
}

// A lather patch rinsed away or a drop place wet. The rinse ends when neither is left; the voice
// line plays only when the last piece was lather.
void BathroomScene::rinsed(Object& shower, Object& spot) {
    if (take(arrayOfShampooBubblesTemp, &spot)) {
        for (size_t i = 0; i < 2; ++i)
            if (spot.name == "bubble (" + std::to_string(i) + ")")
                if (Object* hint = at(arrayOfindiTemp, i)) {
                    hint->setActive(false);
                    tween::fade(*hint, 0, 0.2f);  // shown again with the shower, it stays clear
                }
        if (arrayOfShampooBubblesTemp.empty() && arrayOfWaterDrops.empty()) rinseEnds(shower, true);
    } else if (take(arrayOfWaterDrops, &spot)) {
        arrayOfWaterDropsTemp.push_back(&spot);
        if (arrayOfShampooBubblesTemp.empty() && arrayOfWaterDrops.empty()) rinseEnds(shower, false);
    }
}

void BathroomScene::rinseEnds(Object& shower, bool withLine) {
    if (withLine && sounds_lines.size() > 1) sound::say(sounds_lines[1]);
    handOff();
    sound::stopLoop();
    if (Object* ps = shower.child("WaterDropPS")) particles::stop(*ps);
    lockDuring(sequence()
                   .then(tween::jump(shower, drag().previousPosition, 3, 1, 0.5f).ease(Ease::Linear))
                   .call(shower, [this, &shower, withLine] {
                       if (withLine) hitEffect(shower);
                       else sound::hit();
                       useUp(&shower);
                       ShowerDone = true;
                       advanceTray();
                   }));
}

void BathroomScene::useUp(Object* tool) {
    if (!tool) return;
    take(arrayOfTools, tool);
    usedTools_.push_back(tool);
}

// One slot on; touches wait until it has arrived. The tools already used would slide over the
// tub, so they fade away as they go.
void BathroomScene::slideTray() {
    for (const ObjRef& t : usedTools_)
        if (Object* o = t.get()) fadeDeep(*o, 0.6f);
    usedTools_.clear();
    if (Object* tray = parentOfTools.get())
        lockDuring(sequence().then(
            tween::moveLocalX(*tray, tray->localPosition.x - kToolSpacing, 1.0f).ease(Ease::OutBack)));
}

void BathroomScene::advanceTray() {
    slideTray();
    if (Object* next = firstTool()) {
        if (next->sprite) next->sprite->color = Color::white();
        tween::kill(*next);
        next->localScale = {1, 1, 1};
    }
}

void BathroomScene::showRinseHints(bool on) {
    for (const ObjRef& h : arrayOfindiTemp)
        if (Object* hint = h.get()) hint->setActive(on);
}

// Let go while held: the tool goes straight home; lather and drops keep what they reached.
void BathroomScene::onReleased(Object& item) {
    tween::kill(item);
    snapBack();
    if (item.name == "SoapObject") {
        tween::rotate(item, 0.0f, 0.3f);
    } else if (item.name == "Shower") {
        if (Object* ps = item.child("WaterDropPS")) particles::stop(*ps);
        showRinseHints(false);
    }
}

}  // namespace td
