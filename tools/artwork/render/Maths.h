#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

constexpr float pi = std::numbers::pi_v<float>;

/** A place on the pedal's face, in pixels of the face image: x runs right and y down. */
struct Vec2
{
    float x = 0, y = 0;
};

/** As Vec2, with z rising from the face towards the viewer. */
struct Vec3
{
    float x = 0, y = 0, z = 0;

    Vec2 xy() const { return { x, y }; }
};

/** Linear red, green and blue. */
using Colour = Vec3;

// clang-format off
constexpr Vec2 operator+ (Vec2 a, Vec2 b)  { return { a.x + b.x, a.y + b.y }; }
constexpr Vec2 operator- (Vec2 a, Vec2 b)  { return { a.x - b.x, a.y - b.y }; }
constexpr Vec2 operator* (Vec2 a, float k) { return { a.x * k, a.y * k }; }
constexpr Vec3 operator+ (Vec3 a, Vec3 b)  { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
constexpr Vec3 operator- (Vec3 a, Vec3 b)  { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
constexpr Vec3 operator* (Vec3 a, Vec3 b)  { return { a.x * b.x, a.y * b.y, a.z * b.z }; }
constexpr Vec3 operator* (Vec3 a, float k) { return { a.x * k, a.y * k, a.z * k }; }

constexpr float dot (Vec2 a, Vec2 b)  { return a.x * b.x + a.y * b.y; }
constexpr float dot (Vec3 a, Vec3 b)  { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross (Vec3 a, Vec3 b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }

constexpr Colour grey (float level)     { return { level, level, level }; }
constexpr float radians (float degrees) { return degrees * pi / 180; }
constexpr float square (float x)        { return x * x; }
constexpr float saturate (float x)      { return std::clamp (x, 0.0f, 1.0f); }
// clang-format on

template <typename Vector>
float length (Vector v)
{
    return std::sqrt (dot (v, v));
}

template <typename Vector>
Vector normalised (Vector v)
{
    return v * (1 / std::max (length (v), 1.0e-9f));
}

template <typename Value>
constexpr Value mix (Value a, Value b, float amount)
{
    return a + (b - a) * amount;
}

/** Eases from 0 at `from` to 1 at `to`, which may be the smaller of the two. */
constexpr float smoothStep (float from, float to, float x)
{
    const auto t = saturate ((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

inline Vec3 reflected (Vec3 direction, Vec3 normal)
{
    return direction - normal * (2 * dot (direction, normal));
}

/** The unit vector at an angle in radians clockwise from twelve o'clock. */
inline Vec2 clockDirection (float angle)
{
    return { std::sin (angle), -std::cos (angle) };
}

/** A point as seen by an object that was turned until its twelve o'clock faced `heading`. */
inline Vec2 relativeTo (Vec2 heading, Vec2 p)
{
    return { dot (p, { -heading.y, heading.x }), -dot (p, heading) };
}
