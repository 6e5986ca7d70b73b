/*
 * Registers the cooking parts as scripts in one call; a new part class needs a line of its own
 * here.
 */
#include "interaction/cooking/register.h"

#include "interaction/cooking/cooking_parts.h"

namespace td {

void registerCooking() {
    registerScript<BurnerSwitch>();
    registerScript<Holder>();
    registerScript<Pour>();
    registerScript<LayerEffect>();
    registerScript<CrackEgg>();
    registerScript<Gate>();
    registerScript<StepLine>();
    registerScript<Cutter>();
    registerScript<Knife>();
}

}  // namespace td
