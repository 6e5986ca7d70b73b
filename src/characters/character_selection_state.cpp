/*
 * Defines the chosen child's number, which starts at 0.
 */
#include "characters/character_selection_state.h"

namespace td {
int CharacterSelectionScene::selectedCharacterNumber = 0;
}  // namespace td
