/*
 * Models a screw as a washer and a domed head with a cross-shaped recess cut out of it. `recess`
 * turns the point by the screw's heading, `distance` subtracts the result from the head, and
 * `materialAt` compares against the uncut head.
 */
#include "Screw.h"

#include "render/Shapes.h"

namespace
{
constexpr float washerRadius = 11, headRadius = 9.5f, height = 6.5f;

float washer (Vec3 p)
{
    return post (p, washerRadius, 0.8f, 0.6f);
}

float head (Vec3 p)
{
    return roundedIntersection (length (p.xy()) - headRadius, dome (p, 15, height), 1);
}
} // namespace

float Screw::recess (Vec3 p) const
{
    const auto turned = relativeTo (heading, p.xy());
    const auto x = std::abs (turned.x), y = std::abs (turned.y);
    const auto arms = filletedUnion (x - 1.15f, y - 1.15f, 1.2f);
    // The arms get shorter with depth: they reach 6.5 from the axis at the head's full height, but
    // only 2 at height 0.5.
    const auto taper = 0.8f * (std::max (x, y) - 2) - 0.6f * (p.z - 0.5f);

    return std::max (arms, taper);
}

float Screw::distance (Vec3 p) const
{
    return aboveFace (p, std::min (washer (p), roundedIntersection (head (p), -recess (p), 0.4f)));
}

Material Screw::materialAt (Vec3 p) const
{
    if (washer (p) < head (p))
        return Material::paint (grey (0.012f), 0.2f);

    // The uncut head's distance is about 0 on its outside and negative inside the recess, so only
    // the recess darkens.
    const auto grime = smoothStep (-0.2f, -1.2f, head (p));
    return Material::metal (Colour { 0.72f, 0.71f, 0.68f } * mix (1.0f, 0.12f, grime), 0.11f);
}

float Screw::reach() const
{
    return washerRadius;
}
