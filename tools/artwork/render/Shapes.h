#pragma once

#include "Maths.h"

// Shapes are signed distances: negative inside. The minimum of two is their union, the maximum their intersection.

/** The intersection of two shapes that meet at about a right angle, with the edge rounded off. */
inline float roundedIntersection (float a, float b, float radius)
{
    const Vec2 outside { std::max (a + radius, 0.0f), std::max (b + radius, 0.0f) };
    return length (outside) + std::min (std::max (a, b) + radius, 0.0f) - radius;
}

/** The union of two shapes, with a fillet where they meet. */
inline float filletedUnion (float a, float b, float radius)
{
    return -roundedIntersection (-a, -b, radius);
}

inline float roundedRectangle (Vec2 p, Vec2 halfSize, float radius)
{
    return roundedIntersection (std::abs (p.x) - halfSize.x, std::abs (p.y) - halfSize.y, radius);
}

inline float hexagon (Vec2 p, float centreToFlat, float radius)
{
    const auto x = std::abs (p.x), y = std::abs (p.y);
    const auto a = y, b = 0.866f * x + 0.5f * y, c = 0.866f * x - 0.5f * y;
    const auto softened = [radius] (float d, float e)
    { return std::max (d, e) + square (std::max (radius - std::abs (d - e), 0.0f)) / (4 * radius); };

    return softened (softened (a, b), c) - centreToFlat;
}

/** An upright cylinder that ends at the height `top` in a rounded edge and has no bottom. */
inline float post (Vec3 p, float radius, float top, float edgeRadius)
{
    return roundedIntersection (length (p.xy()) - radius, p.z - top, edgeRadius);
}

/** A sphere whose highest point is at the height `top`. */
inline float dome (Vec3 p, float radius, float top)
{
    return length (p - Vec3 { 0, 0, top - radius }) - radius;
}

/** A shape without whatever part of it would lie below the pedal's face. */
inline float aboveFace (Vec3 p, float shape)
{
    return std::max (shape, -p.z);
}
