#include "scenes/kitchen/donut_making_scene_5.h"

#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace td {

void DonutMakingScene_5::bind(Fields& f) {
    bindStage(f);
    f.field("DonutObject", DonutObject)
        .field("plate", plate)
        .field("candiesBowl", candiesBowl)
        .field("chocolateBottle", chocolateBottle)
        .field("candySpill", candySpill).optional();
}

void DonutMakingScene_5::start() {
    CookingStage::start();
    if (Object* b = candiesBowl.get()) slideIn(*b);
    if (Object* b = chocolateBottle.get()) slideIn(*b);
}

void DonutMakingScene_5::update() {
    CookingStage::update();
    // The ones that missed are let go of once they are out of view.
    std::erase_if(falling_, [](const ObjRef& r) {
        Object* c = r.get();
        if (!c || !c->body) return true;
        if (c->position().y >= kOutOfView) return false;
        c->destroy();
        return true;
    });
}

void DonutMakingScene_5::onDroppedOn(Object& item, Object&) {
    ObjRef& field = &item == candiesBowl.get() ? candiesBowl : chocolateBottle;
    pour(item, [this, &field] {
        field.reset();
        hitEffect(Vec3{0, 0, 0});
        if (!candiesBowl && !chocolateBottle) stageDone();
    });
}

void DonutMakingScene_5::onPourLanded(Object& container) {
    if (&container != candiesBowl.get()) return;
    // Out of the tilted bowl they go, each under its own gravity from now on.
    std::vector<Object*> candies;
    for (auto& c : container.children())
        if (c->tag == kCandyTag && c->body) candies.push_back(c.get());
    for (size_t i = 0; i < candies.size(); ++i) {
        Object* c = candies[i];
        c->setParent(nullptr);
        c->body->simulated = true;
        // Some roll out faster than others, so they land all over the donut.
        const float spread = 0.35f + 0.9f * static_cast<float>(i % 6) / 5.0f;
        physics::setVelocity(*c, {candySpill.x * spread, candySpill.y});
        falling_.push_back(c);
    }
}

void DonutMakingScene_5_Collider::awake() { contactTags = {DonutMakingScene_5::kCandyTag}; }

void DonutMakingScene_5_Collider::onTriggerEnter(Object* candy) {
    // Contacts come filtered by tag already; the rule stays readable here too.
    if (!candy || candy->tag != DonutMakingScene_5::kCandyTag) return;
    candy->body.reset();
    if (candy->collider) candy->collider->isTrigger = true;
    ObjRef c = candy;
    tween::color(*candy, Color{1, 1, 1, 0}, kFadeSeconds).onComplete(*candy, [c] {
        if (Object* o = c.get()) o->destroy();
    });
}

}  // namespace td
