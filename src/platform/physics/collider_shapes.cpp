/*
 * Builds the fixture geometry that body syncing compares and hands to Box2D. An object's collider
 * is first brought into its body's frame, where a circle is finished at once and an outline goes
 * on to be cleaned, wound counter-clockwise and split. Pieces below the size limits are dropped at
 * the end, so the result may be empty. The tolerant comparison keeps rounding from forcing new
 * fixtures.
 */
#include "platform/physics/collider_shapes.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace td {
namespace {

constexpr size_t kMaxPolygonPoints = 8;  // b2_maxPolygonVertices
// Box2D welds points closer than half its linear slop and gives up on tiny hulls (it then
// quietly makes a 1x1 box), so anything near that is dropped here instead.
constexpr float kMinEdge = 0.01f;
constexpr float kMinArea = 1e-4f;
constexpr float kMinRadius = 0.005f;  // b2_linearSlop
constexpr float kShapeTolerance = 1e-4f;

bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= kShapeTolerance && std::fabs(a.y - b.y) <= kShapeTolerance; }

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

// The area is signed, so clockwise pieces left by a broken outline fail here too.
bool usable(const ConvexPiece& p) {
    if (p.size() < 3 || p.size() > kMaxPolygonPoints) return false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i] - p[j]).length() < kMinEdge) return false;
    return signedArea(p) > kMinArea;
}

// Expects counter-clockwise points; those on a straight edge give 0 and pass.
bool isConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// Points on an edge count as inside, so an ear never cuts along another vertex.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise polygon. A broken (self-crossing) outline ends in a fan of
// what is left rather than in a loop.
std::vector<ConvexPiece> triangulate(std::vector<Vec2> p) {
    std::vector<ConvexPiece> out;
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (cross(a, b, c) <= 0) continue;
            bool ear = true;
            for (const Vec2& q : p)
                if (!(q == a || q == b || q == c) && insideTriangle(q, a, b, c)) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            out.push_back({a, b, c});
            // The neighbours' corners have changed, so the search restarts from the first point.
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // Normally three points remain and this adds the last triangle, making n - 2 in all.
    for (size_t i = 1; i + 1 < p.size(); ++i) out.push_back({p[0], p[i], p[i + 1]});
    return out;
}

}  // namespace

std::vector<ConvexPiece> convexPieces(std::vector<Vec2> p) {
    // Drop repeated points (closing point included): they make zero-length edges.
    std::vector<Vec2> clean;
    for (const Vec2& q : p)
        if (clean.empty() || (q - clean.back()).length() >= kMinEdge) clean.push_back(q);
    while (clean.size() > 1 && (clean.front() - clean.back()).length() < kMinEdge) clean.pop_back();
    if (clean.size() < 3) return {};
    // The convexity test, ear clipping and area check all rely on this winding.
    if (signedArea(clean) < 0) std::reverse(clean.begin(), clean.end());

    std::vector<ConvexPiece> pieces;
    // A convex outline of nine points is over the limit and becomes seven triangles.
    if (clean.size() <= kMaxPolygonPoints && isConvex(clean)) pieces.push_back(clean);
    else pieces = triangulate(clean);
    std::erase_if(pieces, [](const ConvexPiece& piece) { return !usable(piece); });
    return pieces;
}

// Pieces are compared in order, point by point; a different order merely costs a rebuild.
bool ColliderGeometry::sameAs(const ColliderGeometry& o) const {
    if (circle != o.circle || pieces.size() != o.pieces.size()) return false;
    if (circle && (!near(centre, o.centre) || std::fabs(radius - o.radius) > kShapeTolerance)) return false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].size() != o.pieces[i].size()) return false;
        for (size_t k = 0; k < pieces[i].size(); ++k)
            if (!near(pieces[i][k], o.pieces[i][k])) return false;
    }
    return true;
}

ColliderGeometry colliderGeometry(const Object& object, float bodyAngle) {
    ColliderGeometry g;
    const Collider* c = object.collider.get();
    if (!c) return g;
    // The world matrix carries scale, mirroring and the x/y turns; the body only turns about z.
    Affine2 toBody = Affine2::rotate(-bodyAngle) * object.worldMatrix();
    Vec2 worldCentre;
    float radius = 0;
    if (object.colliderCircle(worldCentre, radius)) {
        if (radius < kMinRadius) return g;
        g.circle = true;
        g.centre = toBody.applyVector(c->offset);
        g.radius = radius;
        return g;
    }
    std::vector<Vec2> local;
    if (c->shape == Collider::Shape::Box) {
        Vec2 h = c->size * 0.5f;
        local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    } else {
        local = c->points;
    }
    // The offset is added first so that it scales and turns too. Mirroring flips the winding,
    // which convexPieces puts right.
    for (Vec2& q : local) q = toBody.applyVector(q + c->offset);
    g.pieces = convexPieces(std::move(local));
    return g;
}

}  // namespace td
