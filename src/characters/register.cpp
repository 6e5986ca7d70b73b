/*
 * Makes the character scripts and the static numbers they share known by name, so a new script or
 * static of this folder has to be added here.
 */
#include "characters/register.h"

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"

namespace td {

void registerCharacters() {
    registerScript<CharacterManager>();
    registerScript<CharacterFrontManager>();
    registerScript<CharacterSideManager>();
    registerScript<CharacterBackManager>();
    registerScript<CharacterSelectionScene>();

    // Each Static carries its own name and default from its declaration, so only the object is
    // passed.
    Statics::add(CharacterSelectionScene::selectedCharacterNumber);
    Statics::add(CharacterManager::selectedShirtNumber);
    Statics::add(CharacterManager::selectedTieNumber);
    Statics::add(CharacterManager::selectedShortNumber);
    Statics::add(CharacterManager::selectedShokesNumber);
    Statics::add(CharacterManager::selectedShoesNumber);
}

}  // namespace td
