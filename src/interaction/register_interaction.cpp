/*
 * Registers two scripts of the drag kit, each under a name given as text.
 */
#include "interaction/register_interaction.h"

#include "interaction/drag_drop_scene.h"
#include "interaction/drag_practice.h"

namespace td {

void registerInteraction() {
    registerScript<EnableDisableItems>("EnableDisableItems");
    registerScript<DragPractice>("DragPractice");
}

}  // namespace td
