#include "scenes/school/mini_game_4.h"

#include <algorithm>

#include "interaction/minigame/spoken.h"
#include "interaction/minigame/steps.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/sound.h"

namespace td {

namespace {
bool listed(const std::vector<ObjRef>& list, const Object& o) {
    return std::any_of(list.begin(), list.end(), [&](const ObjRef& r) { return r.get() == &o; });
}
void unlist(std::vector<ObjRef>& list, const Object& o) {
    auto it = std::find_if(list.begin(), list.end(), [&](const ObjRef& r) { return r.get() == &o; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

void MiniGame_4::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfObjects", arrayOfObjects)
        .field("arrayOfObjectsPoints", arrayOfObjectsPoints)
        .field("arrayOfPlaces", arrayOfPlaces)
        .field("wrongSound", wrongSound).optional()
        .field("introLine", introLine).optional();
}

void MiniGame_4::start() {
    DragDropScene::start();
    done_.expect(static_cast<int>(std::min(arrayOfObjects.size(), arrayOfPlaces.size())));
    startRoutine(deal());
    for (auto& r : arrayOfObjects)
        if (Object* o = r.get()) minigame::pulse(*o, kPulseSeconds);
    sound::sayAfter(*this, 0.4f, introLine);
}

// Each card to a spot of its own; no card can be taken until the last one has landed.
Routine MiniGame_4::deal() {
    auto token = busy();
    co_await wait(0.2f);
    const std::vector<ObjRef> cards = arrayOfObjects;
    for (const ObjRef& r : cards) {
        if (arrayOfObjectsPoints.empty()) break;
        const int i = engine().random.range(0, static_cast<int>(arrayOfObjectsPoints.size()));
        if (Object* card = r.get()) tween::move(*card, arrayOfObjectsPoints[static_cast<size_t>(i)], kDealSeconds);
        arrayOfObjectsPoints.erase(arrayOfObjectsPoints.begin() + i);
        co_await wait(0.1f);
    }
    co_await wait(kDealSeconds);
}

bool MiniGame_4::offers(Object& o) { return listed(arrayOfObjects, o) || listed(arrayOfPlaces, o); }

void MiniGame_4::onPickedUp(Object& item) { minigame::sayName(item); }

// Any free place of the card's name; the first such in the list wins.
bool MiniGame_4::accepts(Object& item, Object& target) { return target.name == item.name && listed(arrayOfPlaces, target); }

void MiniGame_4::onDroppedOn(Object& item, Object& place) {
    // Placed cards go back to their own drawing order, so they never cover a card dragged later.
    lower(item);
    unlist(arrayOfPlaces, place);
    unlist(arrayOfObjects, item);
    item.setParent(&place);
    item.localPosition = {0, 0, 0};
    minigame::sayName(place);
    tween::kill(item);  // its idle pulse, paused since the pick-up
    sequence()
        .then(tween::scale(item, item.localScale.x + kBounceGrow, 0.5f).loops(2, LoopType::Restart))
        .call(item, [this, &item] { hitEffect(item); })
        .then(tween::scale(item, 1.0f, 0.5f))
        .call(item, [this] {
            if (done_.finishOne()) revealNextButton();
        });
}

void MiniGame_4::onReleased(Object& item) {
    if (Scene* s = scene(); s && minigame::targetUnder(*s, item)) sound::effect(wrongSound);
    snapBack();
}

}  // namespace td
