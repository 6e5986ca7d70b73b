/*
 * Treats arrayOfItems as a queue whose front is the item in play. The stage starts by sliding in
 * the first item's holder; each landing then shows the plate's matching layer, shortens the queue,
 * and either swaps holders or ends the stage.
 */
#include "scenes/kitchen/sandwich_making_scene_4.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace td {

void SandwichMakingScene_4::bind(Fields& f) {
    bindStage(f);
    f.field("arrayOfItems", arrayOfItems).field("endPlate", endPlate);
}

void SandwichMakingScene_4::start() {
    CookingStage::start();
    if (Object* plate = endPlate.get())
        for (const ObjRef& r : arrayOfItems)
            if (Object* item = r.get(); item && !plate->child(item->name))
                log::error("the plate has no layer \"" + item->name + "\"; the item lands on the plate and shows nothing");
    if (!arrayOfItems.empty())
        if (Object* first = arrayOfItems[0].get(); first && first->parent()) slideIn(*first->parent());
}

bool SandwichMakingScene_4::stageOffers(Object& o) {
    // Objects outside the list are always offered, listed items only at the front. front() needs a
    // non-empty list, which the has() test before it ensures.
    return !cooking::has(arrayOfItems, &o) || arrayOfItems.front().get() == &o;
}

void SandwichMakingScene_4::onDroppedOn(Object& item, Object& plate) {
    // Without a matching layer the item jumps to the plate's own position and the queue still
    // advances.
    ObjRef layer = plate.child(item.name);
    lockDuring(sequence()
                   .then(tween::jump(item, layer ? layer->position() : plate.position(), 1, 1, 1.0f))
                   .call(item, [this, &item, layer] {
                       lower(item);
                       hitEffect(item);
                       item.setActive(false);
                       if (Object* l = layer.get()) {
                           l->setActive(true);
                           cooking::fadeTo(*l, 1.0f, 0.5f);
                       }
                       Object* usedHolder = item.parent();
                       // Must precede the lookup of index 0 below: with three items, the second is
                       // now first.
                       cooking::remove(arrayOfItems, &item);
                       if (arrayOfItems.empty()) {
                           stageDone();
                           return;
                       }
                       Sequence s = sequence();
                       if (usedHolder) s.then(slideOut(*usedHolder));
                       if (Object* next = arrayOfItems[0].get(); next && next->parent()) s.then(slideIn(*next->parent()));
                   }));
}

}  // namespace td
