// Donut, stage 5: tip the candy sprinkles and pour the chocolate over the donut, in either order.
// The candies are physics bodies in the bowl: they fall out when it tilts over the donut, where a
// catching area (DonutMakingScene_5_Collider) stops each one and lets it melt into the toppings.
// Candies that miss fall on out of view; the stage does not wait for them.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class DonutMakingScene_5 : public CookingStage {
public:
    TD_SCRIPT(DonutMakingScene_5)
    void bind(Fields& f) override;
    void start() override;
    void update() override;

    ObjRef DonutObject;      // children "Toppings" and "ChocolateLayer"
    ObjRef plate;
    ObjRef candiesBowl;      // "MixtureBowl"; its candies are its children tagged "Candy"; cleared once poured
    ObjRef chocolateBottle;  // "ChocolateBottle"; cleared once poured
    Vec3 candySpill{-1.6f, 0.6f, 0};  // the speed the candies leave the tilted bowl with

    static constexpr const char* kCandyTag = "Candy";
    static constexpr float kOutOfView = -8;

protected:
    void onDroppedOn(Object& item, Object& target) override;
    void onPourLanded(Object& container) override;

private:
    std::vector<ObjRef> falling_;  // candies let go of, until they are caught or out of view
};

// On the catching area over the donut: a candy that falls in stops there (its body goes, its
// collider turns into a trigger) and fades into the toppings. Only candies: whatever else enters
// the area is left alone.
class DonutMakingScene_5_Collider : public Script {
public:
    TD_SCRIPT(DonutMakingScene_5_Collider)
    void awake() override;
    void onTriggerEnter(Object* other) override;

    static constexpr float kFadeSeconds = 1.0f;
};

}  // namespace td
