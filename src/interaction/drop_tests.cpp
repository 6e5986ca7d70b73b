/*
 * Answers whether a point or an item meets a target, and changes the sorting of an item together
 * with its children. passes picks one test by kind, and the point tests all end in contains, so
 * they share its rules: an inactive target or one without the wanted rectangle is a miss, and z is
 * ignored. The parsers turn scene-file words into the enums that choose the test and the
 * rectangle.
 */
#include "interaction/drop_tests.h"

#include <iterator>

#include "platform/scene/object.h"

namespace td {

namespace {
// The index of the matching word becomes the enum value, so a new enumerator needs its word at the
// same place in the array: "overlap" at index 2 gives DropKind::Overlap. An unknown word returns
// false and leaves `out` as it was.
template <class E, size_t N> bool parseWord(const std::string& word, const char* const (&words)[N], E& out) {
    for (size_t i = 0; i < N; ++i)
        if (word == words[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}
}  // namespace

bool parseBounds(const std::string& word, Bounds& out) { return parseWord(word, kBoundsWords, out); }
bool parseDropKind(const std::string& word, DropKind& out) { return parseWord(word, kDropWords, out); }

namespace drop {

bool contains(const Object& o, Vec3 point, Bounds bounds) {
    if (!o.activeInHierarchy()) return false;
    Rect r;
    bool has = bounds == Bounds::Sprite ? o.spriteBounds(r) : o.colliderBounds(r);
    return has && r.contains({point.x, point.y});
}

bool pivotInCollider(const Object& item, const Object& target) { return contains(target, item.position(), Bounds::Collider); }

bool pivotInSprite(const Object& item, const Object& target) { return contains(target, item.position(), Bounds::Sprite); }

bool overlap(const Object& item, const Object& target, Bounds targetBounds) {
    Rect a, b;
    // The sprite is tried only when the item has no collider. The target gets no such fallback: it
    // must have the rectangle asked for.
    if (!item.colliderBounds(a) && !item.spriteBounds(a)) return false;
    bool has = targetBounds == Bounds::Sprite ? target.spriteBounds(b) : target.colliderBounds(b);
    return has && target.activeInHierarchy() && a.overlaps(b);
}

bool childPoint(const Object& child, const Object& target) { return contains(target, child.position(), Bounds::Sprite); }

bool passes(DropKind kind, const Object& item, const Object& target, const std::string& point, Vec3 finger) {
    switch (kind) {
        case DropKind::PivotInCollider: return pivotInCollider(item, target);
        case DropKind::PivotInSprite: return pivotInSprite(item, target);
        case DropKind::Overlap: return overlap(item, target, Bounds::Collider);
        case DropKind::OverlapSprite: return overlap(item, target, Bounds::Sprite);
        case DropKind::ChildPoint: {
            // An empty name means the item's first child; an item without the child fails the
            // test.
            const Object* child = point.empty() ? item.child(0) : item.find(point);
            return child && childPoint(*child, target);
        }
        case DropKind::Finger: return contains(target, finger, Bounds::Sprite);
    }
    return false;
}

}  // namespace drop

// The change is relative, so sprites keep their order among themselves, and the opposite delta
// undoes it: 5 and 4 become 105 and 104, then 5 and 4 again.
void raiseSorting(Object& item, int delta) {
    if (item.sprite) item.sprite->order += delta;
    for (auto& c : item.children()) raiseSorting(*c, delta);
}

// Overwrites each layer without remembering the old one, so a mixed set of layers can't be
// restored by a second call.
void setSortingLayerDeep(Object& item, SortingLayer layer) {
    if (item.sprite) item.sprite->layer = layer;
    for (auto& c : item.children()) setSortingLayerDeep(*c, layer);
}

Object* shadowOf(const Object& item) {
    if (Object* s = item.child("shadow")) return s;
    return item.child("Shadow");
}

}  // namespace td
