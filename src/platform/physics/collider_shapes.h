// Turns an object's collider into the convex pieces Box2D can take.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace td {

class Object;

using ConvexPiece = std::vector<Vec2>;  // counter-clockwise, at most 8 points

// A collider as Box2D takes it: convex pieces, or one circle.
struct ColliderGeometry {
    std::vector<ConvexPiece> pieces;
    bool circle = false;
    Vec2 centre;
    float radius = 0;
    bool empty() const { return pieces.empty() && !circle; }
    bool sameAs(const ColliderGeometry& other) const;  // equal within rounding
};

// The collider of `object` in the frame of a body placed at the object's world position and
// turned by `bodyAngle` degrees. Boxes give one piece; polygons one piece when convex and small
// enough, else triangles; circles a circle. Slivers and specks too small for the solver are left out.
ColliderGeometry colliderGeometry(const Object& object, float bodyAngle);

// Splits a simple polygon (either winding) into convex pieces as above.
std::vector<ConvexPiece> convexPieces(std::vector<Vec2> polygon);

}  // namespace td
