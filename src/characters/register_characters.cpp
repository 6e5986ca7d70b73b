/*
 * Registers the character scripts and their shared numbers under names spelled out as text in each
 * call.
 */
#include "characters/register_characters.h"

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "platform/scene/statics.h"

namespace td {

void registerCharacters() {
    // The text is the name the class is registered under, so renaming a class does not change it
    // by itself.
    registerScript<CharacterManager>("CharacterManager");
    registerScript<CharacterFrontManager>("CharacterFrontManager");
    registerScript<CharacterSideManager>("CharacterSideManager");
    registerScript<CharacterBackManager>("CharacterBackManager");
    registerScript<CharacterSelectionScene>("CharacterSelectionScene");
    // An address is handed over with each name. These are static members, so the addresses stay
    // valid for the whole run.
    Statics::add("CharacterSelectionScene.selectedCharacterNumber", &CharacterSelectionScene::selectedCharacterNumber);
    Statics::add("CharacterManager.selectedShirtNumber", &CharacterManager::selectedShirtNumber);
    Statics::add("CharacterManager.selectedTieNumber", &CharacterManager::selectedTieNumber);
    Statics::add("CharacterManager.selectedShortNumber", &CharacterManager::selectedShortNumber);
    Statics::add("CharacterManager.selectedShokesNumber", &CharacterManager::selectedShokesNumber);
    Statics::add("CharacterManager.selectedShoesNumber", &CharacterManager::selectedShoesNumber);
}

}  // namespace td
