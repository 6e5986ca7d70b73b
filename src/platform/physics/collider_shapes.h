// Turns an object's collider into the convex pieces Box2D can take.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace td {

class Object;

using ConvexPiece = std::vector<Vec2>;  // counter-clockwise, at most 8 points

// The collider of `object` in the frame of a body placed at the object's world position and
// turned by `bodyAngle` degrees. Boxes give one piece; polygons one piece when convex and small
// enough, else triangles. Slivers too thin for the solver are left out.
std::vector<ConvexPiece> colliderPieces(const Object& object, float bodyAngle);

// Splits a simple polygon (either winding) into convex pieces as above.
std::vector<ConvexPiece> convexPieces(std::vector<Vec2> polygon);

}  // namespace td
