#include "interaction/register.h"

#include "interaction/drag_drop_scene.h"
#include "interaction/drag_practice.h"

namespace td {

void registerInteraction() {
    registerScript<EnableDisableItems>();
    registerScript<Draggable>();
    registerScript<DropTarget>();
    registerScript<RubArea>();
    registerScript<TapTarget>();
    registerScript<DragPractice>();
}

}  // namespace td
