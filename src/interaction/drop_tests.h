// Hit and drop tests on x and y only, and the sorting moves of a held item.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/components.h"

namespace td {

class Object;

// Which rectangle of an item or target a hit or drop test uses.
enum class Bounds { Sprite, Collider };

// How a held item meets its target.
enum class DropKind {
    PivotInCollider,  // the target's collider holds the item's position
    PivotInSprite,    // the target's sprite holds the item's position
    Overlap,          // the item's bounds (collider, else sprite) overlap the target's collider
    OverlapSprite,    // ...overlap the target's sprite
    ChildPoint,       // a named child of the item (a beater's tip) lies in the target's sprite
    Finger,           // the finger itself is on the target's sprite (lines drawn from an item)
};
bool parseBounds(const std::string& word, Bounds& out);
bool parseDropKind(const std::string& word, DropKind& out);
// The words scene files use, in the order of the enums.
inline const char* const kBoundsWords[] = {"sprite", "collider"};
inline const char* const kDropWords[] = {"pivotInCollider", "pivotInSprite", "overlap", "overlapSprite", "childPoint", "finger"};

namespace drop {

// The object is active and its bounds hold the point.
bool contains(const Object& o, Vec3 point, Bounds bounds);
bool pivotInCollider(const Object& item, const Object& target);
bool pivotInSprite(const Object& item, const Object& target);
bool overlap(const Object& item, const Object& target, Bounds targetBounds = Bounds::Collider);
bool childPoint(const Object& child, const Object& target);
// One test by kind. `point` names the item's child for ChildPoint; `finger` is the world point
// under the finger for Finger.
bool passes(DropKind kind, const Object& item, const Object& target, const std::string& point, Vec3 finger);

}  // namespace drop

// Every sprite of the item and its descendants, shadows included.
void raiseSorting(Object& item, int delta);
void setSortingLayerDeep(Object& item, SortingLayer layer);
Object* shadowOf(const Object& item);  // child "shadow" or "Shadow"

}  // namespace td
