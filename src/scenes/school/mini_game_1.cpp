#include "scenes/school/mini_game_1.h"

#include <algorithm>

#include "interaction/intro_title.h"
#include "interaction/minigame/spoken.h"
#include "interaction/minigame/steps.h"
#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void MiniGame_1::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfObjects", arrayOfObjects)
        .field("arrayOfObjectsOutline", arrayOfObjectsOutline)
        .field("introTitle", introTitle)
        .field("wrongSound", wrongSound).optional()
        .field("introLine", introLine).optional();
    f.field("selectedIndex", selectedIndex).state();
}

void MiniGame_1::start() {
    DragDropScene::start();
    // Up above the board it is out of view, except on a 4:3 screen, which sees higher: put away there.
    if (Object* t = introTitle.get()) dropIntroTitle(*this, *t, kTitleDownY, kTitleUpY).call(*t, [t] { t->setActive(false); });
    for (auto& r : arrayOfObjects)
        if (Object* o = r.get()) minigame::pulse(*o, kPulseSeconds);
    sound::sayAfter(*this, 0.4f, introLine);
    done_.expect(static_cast<int>(std::min(arrayOfObjects.size(), arrayOfObjectsOutline.size())));
}

int MiniGame_1::indexOf(const std::vector<ObjRef>& list, const Object& o) const {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &o) return static_cast<int>(i);
    return -1;
}

// Placed objects and filled outlines are out of their lists, so they no longer answer.
bool MiniGame_1::offers(Object& o) { return indexOf(arrayOfObjects, o) >= 0 || indexOf(arrayOfObjectsOutline, o) >= 0; }

void MiniGame_1::onPickedUp(Object& item) {
    selectedIndex = indexOf(arrayOfObjects, item);
    minigame::sayName(item);
}

// Only the object's own outline takes it.
bool MiniGame_1::accepts(Object& item, Object& target) {
    int i = indexOf(arrayOfObjects, item);
    return i >= 0 && i == indexOf(arrayOfObjectsOutline, target);
}

void MiniGame_1::onDroppedOn(Object& item, Object& outline) {
    const int i = indexOf(arrayOfObjects, item);
    if (i < 0) return;
    // The next object can be taken at once; its bounce may overlap this one.
    lower(item);
    tween::kill(item);  // its idle pulse, paused since the pick-up
    item.setParent(&outline);
    item.localPosition = {0, 0, 0};
    arrayOfObjects.erase(arrayOfObjects.begin() + i);
    arrayOfObjectsOutline.erase(arrayOfObjectsOutline.begin() + i);
    selectedIndex = -1;

    // The bounce grows twice and the outline settles back to its own size (it used to stay big).
    const Vec3 size = outline.localScale;
    sequence()
        .then(tween::scale(outline, size.x + kBounceGrow, kBounceSeconds).loops(2, LoopType::Restart))
        .call(item, [this, &item] {
            hitEffect(item);
            if (done_.finishOne()) revealNextButton();
        })
        .then(tween::scale(outline, size, 0.25f));
}

void MiniGame_1::onReleased(Object& item) {
    if (Scene* s = scene(); s && minigame::targetUnder(*s, item)) sound::effect(wrongSound);
    snapBack();
}

}  // namespace td
