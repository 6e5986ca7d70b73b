#include "scenes/morning/bathroom_scene.h"

#include <algorithm>

#include "characters/character_selection_scene.h"
#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/morning/washroom_scene.h"
#include "services/next_scene_buttons.h"
#include "services/sound_manager.h"

namespace td {
namespace {

constexpr Vec3 kBottleOverHead{1.82f, 7.88f, 0};  // local to the tray
constexpr float kPourAngle = 107.6f;
constexpr Vec3 kHeadHint{1.078f, 2.98f, 0}, kHeadHintTo{1.268f, 2.98f, 0};
constexpr Vec3 kFeetHint{0.443f, -1.064f, 0}, kFeetHintTo{0.443f, -0.81f, 0};
constexpr Vec3 kSweepHint{0.513f, 3.58f, 0}, kSweepHintTo{0.513f, -0.61f, 0};
constexpr float kHeadAngle = 59.76f, kToolAngle = 130.58f;

SoundManager* sound() { return SoundManager::instance(); }

Object* at(const std::vector<ObjRef>& list, size_t i) { return i < list.size() ? list[i].get() : nullptr; }

void removeFrom(std::vector<ObjRef>& list, const Object* o) {
    list.erase(std::remove_if(list.begin(), list.end(), [o](const ObjRef& r) { return r.get() == o; }), list.end());
}

void fadeDeep(Object& o, float seconds) {
    if (o.sprite) tween::fade(o, 0, seconds);
    for (auto& c : o.children()) fadeDeep(*c, seconds);
}

float alphaOf(const Object& o) { return o.sprite ? o.sprite->color.a : 0; }
void setAlpha(Object& o, float a) {
    if (o.sprite) o.sprite->color.a = a;
}

// Sprite bounds of `o` overlap `area` (false when it has no sprite).
bool spriteOverlaps(const Object& o, const Rect& area) {
    Rect r;
    return o.sprite && o.spriteBounds(r) && r.overlaps(area);
}

}  // namespace

void BathroomScene::bind(Fields& f) {
    bindDragFields(f);
    f.field("arrayOfCharacters", arrayOfCharacters)
        .field("arrayOfTools", arrayOfTools)
        .field("parentOfTools", parentOfTools)
        .field("arrayOfShampooBubbles_Head", arrayOfShampooBubbles_Head)
        .field("arrayOfShampooBubbles_Foot", arrayOfShampooBubbles_Foot)
        .field("arrayOfShampooBubblesTemp", arrayOfShampooBubblesTemp)
        .optional()
        .field("arrayOfindiTemp", arrayOfindiTemp)
        .field("FootObject", FootObject)
        .field("BlackFootColor", BlackFootColor)
        .field("arrayOfFootColors", arrayOfFootColors)
        .optional()
        .field("handIndicator", handIndicator)
        .field("arrayOfWaterDrops", arrayOfWaterDrops)
        .field("bubbleSound", bubbleSound)
        .field("ShowerSound", ShowerSound)
        .field("sounds_lines", sounds_lines);
}

void BathroomScene::start() {
    LegacyDragDropScene::start();
    const int n = CharacterSelectionScene::selectedCharacterNumber;
    if (Object* feet = FootObject.get(); feet && feet->sprite) {
        if (n >= 0 && static_cast<size_t>(n) < arrayOfFootColors.size()) feet->sprite->color = arrayOfFootColors[static_cast<size_t>(n)];
        if (n == 3) feet->sprite->color = BlackFootColor;
    }
    if (Object* tray = parentOfTools.get()) tween::moveLocalX(*tray, 0, 1.0f);
    if (Object* first = firstTool()) pulse(*first);
    currentCharacter = at(arrayOfCharacters, static_cast<size_t>(std::max(0, n)));
    if (Object* c = currentCharacter.get()) c->setActive(true);
    if (SoundManager* sm = sound(); sm && !sounds_lines.empty()) sm->PlayEffect(sounds_lines[0]);
}

Object* BathroomScene::firstTool() const { return at(arrayOfTools, 0); }

// The current tool breathes a little so the child knows what to touch.
void BathroomScene::pulse(Object& tool) {
    tween::scale(tool, tool.localScale.x - 0.05f, 0.5f).loops(-1, LoopType::Restart);
}

// --- touch begins: the tool under the finger answers only in its own step ----------------------
void BathroomScene::OnTouchBegin() {
    location = screenToWorld(engine().input.touchPosition());
    location.z = 0;
    if (stop) return;

    const std::vector<ObjRef> tools = arrayOfTools;  // a reaction may change the list
    for (const ObjRef& ref : tools) {
        Object* tool = ref.get();
        if (!tool || !contains(*tool, location, Bounds::Sprite)) continue;
        const std::string& name = tool->name;
        if (name == "BubbleBottle" && !facewashDone) {
            pourShampoo(*tool);
            return;
        }
        if (name == "HeadPlace" && facewashDone) {
            stop = true;
            hideHint();
            if (Object* hand = handIndicator.get()) hand->setActive(true);
            startRoutine(headLather());
            return;
        }
        if (name == "SoapStand" && headwork) {
            Object* soap = tool->child("SoapObject");
            if (!soap) continue;
            tween::kill(*tool);
            if (SoundManager* sm = sound()) sm->PlayLoop(bubbleSound);
            showHint(kFeetHint, kToolAngle, kFeetHintTo);
            ObjRef s = soap;
            tween::rotate(*soap, 24.44f, 0.5f).onComplete([s] {
                // Then a little scrubbing wiggle for as long as it is held.
                if (Object* o = s.get()) tween::rotateBy(*o, 10.0f, 0.2f).loops(-1, LoopType::Restart);
            });
            pickUpTool(*soap);
            return;
        }
        if (name == "Shower" && legWashDone) {
            tween::kill(*tool);
            if (SoundManager* sm = sound()) sm->PlayLoop(ShowerSound);
            showRinseHints(true);
            showHint(kSweepHint, kToolAngle, kSweepHintTo, 2.0f);
            if (Object* ps = tool->child("WaterDropPS")) particles::play(*ps);
            pickUpTool(*tool);
            return;
        }
        if (name == "Towel" && ShowerDone) {
            // All clean: the bath ends at once and the washroom dries the child.
            WashroomScene::isBathDone = true;
            stop = true;
            revealNextButton();
            if (Object* b = nextButton.get())
                if (auto* go = b->script<GoToNextSceneWithLoadingScript>()) go->GoToNextScene();
            return;
        }
    }
}

void BathroomScene::pourShampoo(Object& bottle) {
    tween::kill(bottle);
    stop = true;
    previousPosition = bottle.position();
    ObjRef b = &bottle;
    tween::jumpLocal(bottle, kBottleOverHead, 1, 1, 1.0f).onComplete([this, b] {
        Object* o = b.get();
        if (!o) return;
        tween::rotate(*o, kPourAngle, 1.0f).onComplete([this, b] {
            Object* o2 = b.get();
            if (!o2) return;
            if (Object* ps = o2->child("Particle_PS")) particles::play(*ps);
            tween::rotate(*o2, 0.0f, 1.0f).delay(2.0f).onComplete([this, b] {
                Object* o3 = b.get();
                if (!o3) return;
                tween::jump(*o3, previousPosition, 1, 1, 0.5f).ease(Ease::Linear).onComplete([this, b] {
                    Object* o4 = b.get();
                    if (o4) hitEffect(*o4);
                    stop = false;
                    useUp(o4);
                    facewashDone = true;
                    showHint(kHeadHint, kHeadAngle, kHeadHintTo);
                });
            });
        });
    });
}

void BathroomScene::pickUpTool(Object& item) {
    if (SoundManager* sm = sound()) sm->PlayEffect(sm->buttonClick);
    selectedItem = &item;
    previousPosition = item.position();
    stop = true;
    raiseSorting(item, 100);
    if (Object* sh = item.child("shadow")) sh->setActive(false);
    offset = item.position() - screenToWorld(engine().input.touchPosition());
}

Routine BathroomScene::headLather() {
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

// --- touch moves ---------------------------------------------------------------------------------
void BathroomScene::OnTouchMoved() {
    Object* item = followFinger();
    if (!item) return;
    if (item->name == "SoapObject") rubFeet(*item);
    else if (item->name == "Shower") rinse(*item);
}

void BathroomScene::rubFeet(Object& soap) {
    Rect bar;
    if (!soap.colliderBounds(bar)) return;
    for (auto it = arrayOfShampooBubbles_Foot.begin(); it != arrayOfShampooBubbles_Foot.end();) {
        Object* patch = it->get();
        if (!patch || !patch->sprite) {  // missing from the scene: nothing to lather there
            it = arrayOfShampooBubbles_Foot.erase(it);
            continue;
        }
        if (spriteOverlaps(*patch, bar)) {
            float a = alphaOf(*patch) + kFootLatherStep;
            if (a >= 0.9999f) a = 1;
            setAlpha(*patch, a);
            if (a >= 1) {
                arrayOfShampooBubblesTemp.push_back(*it);
                it = arrayOfShampooBubbles_Foot.erase(it);
                continue;
            }
        }
        ++it;
    }
    if (!arrayOfShampooBubbles_Foot.empty()) return;

    // Both feet are foamy: the soap goes back to its stand and the tray brings the shower.
    selectedItem.reset();
    hideHint();
    cheerUp();
    if (SoundManager* sm = sound()) sm->StopLoop();
    tween::kill(soap);
    soap.localEuler.z = 0;
    ObjRef s = &soap;
    tween::jump(soap, previousPosition, 3, 1, 0.5f).ease(Ease::Linear).onComplete([this, s] {
        Object* o = s.get();
        if (o && o->sprite) o->sprite->order = 102;
        if (o) hitEffect(*o);
        // The stand moves on only once its soap is home, so the bar rides along with it.
        if (o) useUp(o->parent());
        legWashDone = true;
        advanceTray();
    });
}

void BathroomScene::rinse(Object& shower) {
    Rect spray;
    if (!shower.colliderBounds(spray)) return;
    for (auto it = arrayOfShampooBubblesTemp.begin(); it != arrayOfShampooBubblesTemp.end();) {
        Object* patch = it->get();
        if (!patch || !spriteOverlaps(*patch, spray)) {
            ++it;
            continue;
        }
        float a = alphaOf(*patch) - kRinseStep;
        if (a <= 1e-4f) a = 0;
        setAlpha(*patch, a);
        if (a > 0) {
            ++it;
            continue;
        }
        it = arrayOfShampooBubblesTemp.erase(it);
        for (size_t i = 0; i < 2; ++i)
            if (patch->name == "bubble (" + std::to_string(i) + ")")
                if (Object* hint = at(arrayOfindiTemp, i)) {
                    hint->setActive(false);
                    tween::fade(*hint, 0, 0.2f);  // shown again with the shower, it stays clear
                }
        if (arrayOfShampooBubblesTemp.empty() && arrayOfWaterDrops.empty()) {
            rinseEnds(shower, true);
            return;
        }
    }
    for (auto it = arrayOfWaterDrops.begin(); it != arrayOfWaterDrops.end();) {
        Object* drop = it->get();
        if (!drop || !spriteOverlaps(*drop, spray)) {
            ++it;
            continue;
        }
        float a = std::min(1.0f, alphaOf(*drop) + kWetStep);
        setAlpha(*drop, a);
        if (a < 1) {
            ++it;
            continue;
        }
        arrayOfWaterDropsTemp.push_back(*it);
        it = arrayOfWaterDrops.erase(it);
        if (arrayOfShampooBubblesTemp.empty() && arrayOfWaterDrops.empty()) {
            rinseEnds(shower, false);
            return;
        }
    }
}

// The last lather is gone and the child is wet all over. The voice line only plays when the
// last piece was lather.
void BathroomScene::rinseEnds(Object& shower, bool withLine) {
    selectedItem.reset();
    hideHint();
    SoundManager* sm = sound();
    if (sm && withLine && sounds_lines.size() > 1) sm->PlayEffect(sounds_lines[1]);
    cheerUp();
    if (sm) sm->StopLoop();
    if (Object* ps = shower.child("WaterDropPS")) particles::stop(*ps);
    ObjRef sh = &shower;
    tween::jump(shower, previousPosition, 3, 1, 0.5f).ease(Ease::Linear).onComplete([this, sh, withLine] {
        Object* o = sh.get();
        if (withLine && o) {
            hitEffect(*o);
        } else if (SoundManager* s = sound()) {
            s->PlayEffect(s->hitPSEffect);
        }
        useUp(o);
        ShowerDone = true;
        advanceTray();
    });
}

void BathroomScene::useUp(Object* tool) {
    if (!tool) return;
    removeFrom(arrayOfTools, tool);
    usedTools_.push_back(tool);
}

// One slot on; touches wait until it has arrived. The tools already used would slide over the
// tub, so they fade away as they go.
void BathroomScene::slideTray() {
    for (const ObjRef& t : usedTools_)
        if (Object* o = t.get()) fadeDeep(*o, 0.6f);
    usedTools_.clear();
    if (Object* tray = parentOfTools.get())
        tween::moveLocalX(*tray, tray->localPosition.x - kToolSpacing, 1.0f).ease(Ease::OutBack).onComplete([this] {
            stop = false;
        });
    else
        stop = false;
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

// --- touch ends while a tool is held: it goes straight home --------------------------------------
void BathroomScene::OnTouchEnded() {
    Object* item = selectedItem.get();
    if (!item || !stop) return;
    tween::kill(*item);
    hideHint();
    Object* shadow = item->child("shadow");
    if (shadow) shadow->setActive(true);
    SoundManager* sm = sound();
    if (item->name == "SoapObject") {
        if (sm) sm->StopLoop();
        tween::rotate(*item, 0.0f, 0.3f);
    } else if (item->name == "Shower") {
        if (sm) sm->StopLoop();
        if (Object* ps = item->child("WaterDropPS")) particles::stop(*ps);
        showRinseHints(false);
    }
    raiseSorting(*item, -100);
    item->setPosition(previousPosition);
    stop = false;
    selectedItem.reset();
    // Lather and drops keep what they reached.
}

}  // namespace td
