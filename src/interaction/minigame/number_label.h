// A short run of digits and signs drawn as sprites on its object: the number on a box the child
// drags, the sum on the arithmetic machine. Each character is a child sprite ("Glyph0", "Glyph1",
// ...) centred on the object, so the run moves, scales and fades with it and rises with the box's
// sprites when it is picked up.
//
//   {"prefab": "school/number_label", "name": "Label", "scripts": [{"class": "NumberLabel",
//     "fields": {"text": "7", "glyphSize": [0.6, 1.0], "order": 12}}]}
//
// The prefab carries the glyph pictures; a scene sets the size, order and starting text.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/script.h"

namespace td {

class NumberLabel : public Script {
public:
    TD_SCRIPT(NumberLabel)
    void bind(Fields& f) override;
    void awake() override;

    // --- set with the scene ----------------------------------------------------------------------
    std::vector<SpriteAsset> digits;  // "0" to "9", in that order
    SpriteAsset plus, minus, equals, question;
    Vec3 glyphSize{0.6f, 1.0f, 0};    // one character, world units at scale 1
    float advance = 0.8f;             // of a glyph's width from one character to the next
    int order = 10;
    std::string text;                 // what shows when the scene starts

    // Shows `t`; a character it has no picture for is left out, with a log line.
    void setText(const std::string& t);
    const std::string& shown() const { return text; }
    // The text read as a whole number, or `fallback` when it is not one.
    int number(int fallback = -1) const;
    void setNumber(int n) { setText(std::to_string(n)); }

private:
    const SpriteAsset* glyphFor(char c) const;
};

// The label on or under an object (itself first, then its children, depth first), or null.
NumberLabel* numberLabelOf(Object& o);

}  // namespace td
