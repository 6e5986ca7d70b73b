// The chosen child, kept across scenes. The selection scene's script grows around this static.
#pragma once

namespace td {

class CharacterSelectionScene {
public:
    static int selectedCharacterNumber;  // 0..3
};

}  // namespace td
