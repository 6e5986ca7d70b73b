// Small value types shared by the whole engine: vectors, colours, rectangles and 2D affine maps.
#pragma once
#include <algorithm>
#include <cmath>

namespace td {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be zero; nothing here checks it.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison with no tolerance: values reached by different arithmetic may compare
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands on z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // t is not clamped, so values outside 0 to 1 run on past a or b.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Also unclamped: lerp(10, 20, 1.5) gives 25. Pass t through clamp01 first where overshoot is
// unwanted.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included: white leaves the other colour unchanged, and two
    // half-transparent colours give alpha 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // White with zero alpha, not black: a lerp from here to white changes only the alpha and does
    // not pass through grey.
    static constexpr Color clear() { return {1, 1, 1, 0}; }
};

// Parses "#rgb", "#rrggbb" or "#rrggbbaa". Returns false on anything else.
bool parseHexColor(const char* text, Color& out);

// Axis-aligned rectangle in world units, as the bounds of a sprite or collider.
struct Rect {
    // The tests below expect min to be no greater than max on both axes. A default Rect is the
    // single point (0, 0), not an empty one.
    Vec2 min, max;
    constexpr Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    constexpr Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Touching edges count: x ranges 0 to 1 and 1 to 2 overlap, just as contains() accepts a point
    // on the border.
    constexpr bool overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    constexpr bool operator==(const Rect&) const = default;
    // size is the full width and height: centre (5, 5) with size (4, 2) gives (3, 4) to (7, 6). A
    // negative size would put min above max.
    static constexpr Rect fromCenter(Vec2 c, Vec2 size) {
        return {{c.x - size.x * 0.5f, c.y - size.y * 0.5f}, {c.x + size.x * 0.5f, c.y + size.y * 0.5f}};
    }
    // Only ever grows. Start from a rectangle at the first real point, since a default one would
    // keep the origin inside the bounds.
    void expand(Vec2 p) {
        min.x = std::min(min.x, p.x); min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x); max.y = std::max(max.y, p.y);
    }
};

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). The xy projection of an object's world matrix.
struct Affine2 {
    // (a, b) is where the x axis lands and (c, d) where the y axis lands; the defaults are the
    // identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // For directions and offsets: leaves out tx and ty, so moving the map does not change the
    // result.
    constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Applies o first, then this map: translate({10, 0}) * scale({2, 2}) takes (1, 0) to (12, 0),
    // while the other order gives (22, 0).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 inverse() const {
        float det = a * d - b * c;
        // A map that flattens the plane cannot be undone, so the identity comes back instead of a
        // division by almost zero. The limit is on the area factor, so a uniform scale below about
        // one millionth counts as flat too.
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation goes through the inverted axes and is negated: scale 2 with tx 10 gives
        // ia 0.5 and a new tx of -5, which takes 12 back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Positive angles turn the x axis towards the y axis: rotate(90) takes (1, 0) to (0, 1), apart
    // from rounding.
    static Affine2 rotate(float degrees) {
        float s = std::sin(degrees * kDeg2Rad), co = std::cos(degrees * kDeg2Rad);
        return {co, s, -s, co, 0, 0};
    }
    static Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
};

}  // namespace td
