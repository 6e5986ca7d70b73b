/*
 * Lets the child draw a line from a picture to its partner, and holds the rules that the games
 * built on it share. Partners are found by position: a source, its destination and its colour have
 * the same index in three lists. Picking up sets selectedIndex, dragging moves the line's end, and
 * accepts() compares indices. A drop then ends in onDroppedOn(), which removes the pair and hands
 * it to the game's onMatch(), or in onReleased(), which puts things back. MiniGame_6 at the end is
 * the plain version.
 */
#include "scenes/school/line_match_game.h"

#include <algorithm>

#include "interaction/intro_title.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace td {

namespace {
// Compares addresses, so it finds this very object and not a similar one. Empty references never
// match, and -1 means not listed.
int indexOf(const std::vector<ObjRef>& list, const Object& o) {
    auto it = std::find_if(list.begin(), list.end(), [&o](const ObjRef& r) { return r.get() == &o; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
}  // namespace

void LineMatchGame::bindLines(Fields& f) {
    bindKit(f);
    f.field("arrayOfSources", arrayOfSources)
        .field("arrayOfDestination", arrayOfDestination)
        .field("arrayOfColors", arrayOfColors)
        .field("myLineRenderer", myLineRenderer)
        .field("introTitle", introTitle);
    f.field("selectedIndex", selectedIndex).state();
}

bool LineMatchGame::inBagScene() const { return engine().scenes.currentName() == "school_bag mini game"; }

void LineMatchGame::start() {
    DragDropScene::start();
    clearLine();
    // Every picture a line can start from breathes, so the child sees where to begin.
    for (auto& r : arrayOfSources)
        if (Object* o = r.get()) tween::scale(*o, o->localScale.x - 0.05f, 1.0f).loops(-1, LoopType::Restart);
    // The title drops into view, stays a moment, and rises out of the pictures' way.
    if (Object* t = introTitle.get())
        dropIntroTitle(*this, *t, 0.24f, inBagScene() ? 3.92f : 3.01f);
}

// Start and end on the same point leave the line with no length.
void LineMatchGame::clearLine() {
    if (Object* l = myLineRenderer.get(); l && l->line) {
        l->line->start = {0, 0, 0};
        l->line->end = {0, 0, 0};
    }
}

// A matched source is out of the lists: it vanishes and takes no new line.
bool LineMatchGame::offers(Object& part) { return indexOf(arrayOfSources, part) >= 0 || indexOf(arrayOfDestination, part) >= 0; }

void LineMatchGame::onPickedUp(Object& source) {
    // Destinations can be picked up too, as offers() allows them; they are not among the sources,
    // so the index becomes -1.
    selectedIndex = indexOf(arrayOfSources, source);
    if (Object* l = myLineRenderer.get(); l && l->line) {
        // An index of -1 turns into a huge unsigned number here, so the one size check also covers
        // it and the line gets the default colour.
        const auto i = static_cast<size_t>(selectedIndex);
        const Color c = i < arrayOfColors.size() ? arrayOfColors[i] : Color{};
        l->line->startColor = c;
        l->line->endColor = c;
        l->line->start = source.position();
        l->line->end = source.position();
    }
}

// The line stretches from the source to the finger; the finger, not the line, finds the partner.
void LineMatchGame::onDragged(Object&) {
    if (Object* l = myLineRenderer.get(); l && l->line) l->line->end = fingerWorld();
}

bool LineMatchGame::accepts(Object&, Object& destination) {
    // The first test matters: with -1 selected, a destination no longer in the list would also
    // give -1 and count as a partner.
    return selectedIndex >= 0 && indexOf(arrayOfDestination, destination) == selectedIndex;
}

// Relies on accepts() having let the pair through, so selectedIndex is a valid position. Each list
// loses the same position to keep partners aligned: when pair 1 of three goes, pair 2 becomes pair
// 1 everywhere.
void LineMatchGame::onDroppedOn(Object& source, Object& destination) {
    const auto i = static_cast<size_t>(selectedIndex);
    arrayOfSources.erase(arrayOfSources.begin() + selectedIndex);
    arrayOfDestination.erase(arrayOfDestination.begin() + selectedIndex);
    // The colours may be fewer than the pairs, so this list is checked on its own.
    if (i < arrayOfColors.size()) arrayOfColors.erase(arrayOfColors.begin() + selectedIndex);
    // Gives a derived game the chance to drop the same position from lists of its own, which would
    // otherwise slip out of step.
    eraseExtra(i);
    selectedIndex = -1;
    lower(source);
    clearLine();
    // Called after the pair is removed, so an empty list means this was the last one.
    onMatch(source, destination, arrayOfSources.empty());
}

// A release without a match keeps the pair in the lists, so the child can try it again.
void LineMatchGame::onReleased(Object&) {
    snapBack();
    clearLine();
    selectedIndex = -1;
}

// --- the plain game ----------------------------------------------------------------------------
void MiniGame_6::bind(Fields& f) { bindLines(f); }

// Both pictures swell for half a second, then spin once while shrinking to nothing, 1.5 seconds in
// all. After the last pair the next button doesn't wait for this.
void MiniGame_6::onMatch(Object& source, Object& destination, bool last) {
    sequence().then(tween::scale(source, 1.2f, 0.5f)).then(tween::rotateBy(source, 360.0f, 1.0f)).with(tween::scale(source, 0.0f, 1.0f));
    sequence()
        .then(tween::scale(destination, 1.2f, 0.5f))
        .then(tween::rotateBy(destination, 360.0f, 1.0f))
        .with(tween::scale(destination, 0.0f, 1.0f))
        .call(destination, [this, &destination] { hitEffect(destination); });
    if (last) revealNextButton();
}

}  // namespace td
