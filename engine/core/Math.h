/*
 * Plain float value types with no heap data or shared state, so they copy freely and the
 * arithmetic returns new values. Matrix2D drives placement: TRS builds a local matrix, operator*
 * chains it under a parent, TransformPoint carries points outward, and Inverse brings them back,
 * for instance to test them against a Rect. Translation, Rotation and Scale read a placement out
 * of a finished matrix. Equality is exact float comparison without tolerance, and interpolation
 * does not clamp its factor.
 */
#pragma once

// Small value types of the engine: vectors, colours, rectangles and the 2D affine matrix
// used for world and screen placement. World and canvas space have y pointing up; screen
// pixels have their origin at the top left and y pointing down.

#include <cmath>
#include <cstdint>

namespace Engine
{

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG_TO_RAD = PI / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / PI;

struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed wherever a Vector3 is expected; z becomes 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// Colour with float channels in [0, 1].
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    // Alpha is multiplied along with the colour channels. White, the default value, leaves the
    // other operand unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA (when hasAlpha).
    static constexpr Color FromHex(std::uint32_t hex, bool hasAlpha = false)
    {
        if (!hasAlpha)
        {
            // Moves RGB up a byte and fills in opaque alpha, so both forms share one decoding:
            // 0xFF8000 becomes 0xFF8000FF, giving r 1, g about 0.502, b 0, a 1.
            hex = (hex << 8) | 0xFFu;
        }
        return {static_cast<float>((hex >> 24) & 0xFF) / 255.0f,
                static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
                static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f};
    }
    static constexpr Color Lerp(Color a, Color b, float t)
    {
        // Colour and alpha blend independently, so halfway from White to Clear is grey 0.5 at
        // alpha 0.5, not white at half alpha.
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// Axis-aligned rectangle: position is its minimum corner.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const
    {
        // All four edges count as inside, so two rectangles sharing an edge both contain a point
        // on it. A negative width or height contains nothing.
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform (column vectors): p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix2D
{
    // The defaults form the identity matrix.
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Matrix2D TRS(Vector2 translation, float rotationDegrees, Vector2 scale)
    {
        const float rad = rotationDegrees * DEG_TO_RAD;
        const float cs = std::cos(rad);
        const float sn = std::sin(rad);
        // Scale acts first, then rotation, then translation. With translation (10, 0), 90 degrees
        // and scale (2, 1), the point (1, 0) goes to (2, 0), then (0, 2), then (10, 2).
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }
    static constexpr Matrix2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Matrix2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

    // The right operand is applied first, so a parent's matrix goes on the left. Swapping matters:
    // Scaling by 2 times Translation by (3, 0) sends the origin to x = 6, the reverse order to x =
    // 3.
    constexpr Matrix2D operator*(const Matrix2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 TransformPoint(Vector2 p) const
    {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Leaves out tx and ty, as suits directions and offsets, which have no position.
    constexpr Vector2 TransformVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    Matrix2D Inverse() const
    {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f)
        {
            // A collapsed matrix, such as one with a zero scale, has no inverse. The all-zero
            // result avoids dividing by zero and sends every point to the origin, with no error
            // reported.
            return {0, 0, 0, 0, 0, 0};
        }
        const float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    Vector2 Translation() const { return {tx, ty}; }
    // Rotation of the x axis, in degrees counter-clockwise.
    float Rotation() const { return std::atan2(b, a) * RAD_TO_DEG; }
    Vector2 Scale() const
    {
        const float sx = std::sqrt(a * a + b * b);
        const float sy = std::sqrt(c * c + d * d);
        // Column lengths lose the sign, so a mirror is reported on y. Scale (-2, 3) without
        // rotation reads back as (2, -3) with Rotation giving a half turn, which describes the
        // same matrix.
        return {sx, Determinant() < 0 ? -sy : sy};
    }
};

inline float Clamp(float v, float lo, float hi)
{
    // Expects lo <= hi. A NaN fails both comparisons and is returned unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v)
{
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t)
{
    // A t outside [0, 1] extrapolates: from 10 to 20 with t = 1.5 gives 25.
    return a + (b - a) * t;
}

} // namespace Engine
