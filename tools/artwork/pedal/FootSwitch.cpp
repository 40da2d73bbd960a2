/*
 * Shapes the foot switch as a union of four parts, with heights measured from the pedal's face at
 * z = 0. `distance` takes the nearest of washer, nut, bush and plunger, and `materialAt` compares
 * the same functions again to find out which part a surface point belongs to. Being pressed
 * changes only the plunger's shape and brightness.
 */
#include "FootSwitch.h"

#include "render/Noise.h"
#include "render/Shapes.h"

namespace
{
constexpr float washerRadius = 42, nutHeight = 12;
constexpr Colour chrome { 0.88f, 0.9f, 0.93f };

float washer (Vec3 p)
{
    return post (p, washerRadius, 3, 2.2f);
}

float nut (Vec3 p)
{
    static const auto heading = clockDirection (radians (14));
    const auto flats = hexagon (relativeTo (heading, p.xy()), 32.5f - 0.12f * p.z, 1.5f);
    // 0.5 and 0.866 are the sine and cosine of 30 degrees, so this is a true distance to a cone,
    // which meets the nut's top at radius 29.
    const auto chamfer = 0.5f * (length (p.xy()) - 29) + 0.866f * (p.z - nutHeight);

    return roundedIntersection (flats, std::max (p.z - nutHeight, chamfer), 0.9f);
}

float bush (Vec3 p)
{
    // The thread changes the radius by up to 0.6 per unit of height, which stretches the gradient
    // to about 1.17. The factor of 0.8 below brings it under 1 again, so the side's distance is
    // not overstated.
    const auto thread = 0.3f * std::sin (p.z * 2);
    return 0.8f * post (p, 23 + thread, 24, 1.5f);
}
} // namespace

float FootSwitch::plunger (Vec3 p) const
{
    // The camera has no perspective, so the head is made to shrink as it sinks.
    const auto top = pressed ? 39.0f : 58.0f, radius = pressed ? 20.0f : 23.0f;
    const auto head = roundedIntersection (length (p.xy()) - radius, dome (p, 44, top), 4.5f);

    // The head is cut off 19 below its top, at 39 when up and at 20 when pressed; a thinner stem
    // carries on beneath it.
    return std::min (roundedIntersection (head, top - 19 - p.z, 1.5f), post (p, 14, top - 8, 1));
}

float FootSwitch::distance (Vec3 p) const
{
    return aboveFace (p, std::min ({ washer (p), nut (p), bush (p), plunger (p) }));
}

Material FootSwitch::materialAt (Vec3 p) const
{
    // A pressed plunger lies in the shade of the foot.
    if (plunger (p) < bush (p))
        return Material::metal (chrome * (pressed ? 0.55f : 1.0f), 0.05f);

    const auto toolMarks = 1 + 0.1f * noise (length (p.xy()) * 1.2f, 3);

    if (washer (p) < nut (p))
        return Material::turnedMetal (chrome * (0.4f * toolMarks), p.xy(), 0.24f);

    // Only the top of the nut shows turning marks; its flats and the bush get smooth chrome.
    const auto onTopOfNut = p.z > nutHeight - 0.1f && nut (p) < bush (p);
    return onTopOfNut ? Material::turnedMetal (chrome * toolMarks, p.xy(), 0.17f) : Material::metal (chrome, 0.07f);
}

float FootSwitch::reach() const
{
    return washerRadius;
}
