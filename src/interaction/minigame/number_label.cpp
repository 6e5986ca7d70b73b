/*
 * Keeps a text and a row of child sprites in step. awake draws the text bound from the scene, and
 * later setText calls redraw it, with glyphFor choosing each picture. The children are found by
 * name and reused or hidden, not destroyed. number reads the stored text, not the pictures.
 */
#include "interaction/minigame/number_label.h"

#include "interaction/minigame/numbers.h"
#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace td {

void NumberLabel::bind(Fields& f) {
    f.field("digits", digits)
        .field("plus", plus).optional()
        .field("minus", minus).optional()
        .field("equals", equals).optional()
        .field("question", question).optional()
        .field("glyphSize", glyphSize).optional()
        .field("advance", advance).optional()
        .field("order", order).optional()
        .field("text", text).optional();
}

void NumberLabel::awake() { setText(text); }

const SpriteAsset* NumberLabel::glyphFor(char c) const {
    if (c >= '0' && c <= '9') {
        auto i = static_cast<size_t>(c - '0');
        // A short digits list leaves the higher digits without a picture instead of reading past
        // its end.
        return i < digits.size() ? &digits[i] : nullptr;
    }
    const SpriteAsset* s = c == '+' ? &plus : c == '-' ? &minus : c == '=' ? &equals : c == '?' ? &question : nullptr;
    return s && !s->empty() ? s : nullptr;
}

void NumberLabel::setText(const std::string& t) {
    Object* o = object();
    if (!o) return;
    std::vector<const SpriteAsset*> shown;
    for (char c : t) {
        if (const SpriteAsset* g = glyphFor(c)) shown.push_back(g);
        else log::warn("NumberLabel on \"" + o->path() + "\" has no picture for '" + std::string(1, c) + "'");
    }
    // Stored whole, including characters that were skipped for want of a picture.
    text = t;
    const float step = glyphSize.x * advance;
    // Centres the run on the object: three glyphs 0.6 wide with advance 0.8 step by 0.48, so they
    // stand at -0.48, 0 and 0.48.
    const float left = -step * (static_cast<float>(shown.size()) - 1) * 0.5f;
    // Glyph children are reused: a picked-up box keeps the sorting the kit gave them.
    for (size_t i = 0;; ++i) {
        std::string name = "Glyph" + std::to_string(i);
        Object* g = o->child(name);
        if (i >= shown.size()) {
            // Past the end of the text, leftover glyphs are hidden until a name is missing, so the
            // numbering must have no gaps.
            if (!g) break;
            g->setActive(false);
            continue;
        }
        if (!g) {
            g = o->createChild(name);
            g->sprite = std::make_unique<Sprite>();
            // Order and layer are given only on creation; changing `order` later doesn't reach
            // glyphs that exist.
            g->sprite->order = order;
            if (o->sprite) g->sprite->layer = o->sprite->layer;
        }
        g->setActive(true);
        g->localPosition = {left + step * static_cast<float>(i), 0, 0};
        g->sprite->image = shown[i]->path;
        g->sprite->size = {glyphSize.x, glyphSize.y};
    }
}

// Signs are not digits to wholeNumber, so "3+4" and "-2" both give the fallback.
int NumberLabel::number(int fallback) const { return minigame::wholeNumber(text).value_or(fallback); }

NumberLabel* numberLabelOf(Object& o) { return o.scriptInChildren<NumberLabel>(); }

}  // namespace td
