/*
 * Registers the interaction scripts by type, with no name passed in the calls: the touch parts,
 * the number label, the spoken clips and the other scripts of the kit.
 */
#include "interaction/register.h"

#include "interaction/drag_drop_scene.h"
#include "interaction/drag_practice.h"
#include "interaction/minigame/number_label.h"
#include "interaction/minigame/spoken.h"

namespace td {

void registerInteraction() {
    registerScript<EnableDisableItems>();
    registerScript<Draggable>();
    registerScript<DropTarget>();
    registerScript<RubArea>();
    registerScript<TapTarget>();
    registerScript<DragPractice>();
    registerScript<NumberLabel>();
    registerScript<SpokenName>();
    registerScript<NumberVoice>();
}

}  // namespace td
