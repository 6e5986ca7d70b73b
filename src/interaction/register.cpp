#include "interaction/register.h"

#include "interaction/drag_drop_scene.h"
#include "interaction/drag_practice.h"

namespace td {

void registerInteraction() {
    registerScript<EnableDisableItems>();
    registerScript<DragPractice>();
}

}  // namespace td
