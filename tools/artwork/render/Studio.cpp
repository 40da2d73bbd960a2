#include "Studio.h"

#include <array>

namespace
{
const auto towardsLamp = normalised (Vec3 { -0.5f, -0.6f, 0.74f });
constexpr Colour lampColour { 1.0f, 0.97f, 0.92f };
constexpr Colour fillColour { 0.85f, 0.92f, 1.0f };

/** How much of the main lamp, and of the rest of the studio, reaches a point. */
struct Exposure
{
    float lamp, room;
};

/** 1 inside a rectangle around the origin and 0 outside it, with a soft edge. */
float softbox (Vec2 p, Vec2 halfSize, float edge)
{
    return smoothStep (edge, -edge, std::abs (p.x) - halfSize.x)
           * smoothStep (edge, -edge, std::abs (p.y) - halfSize.y);
}

Colour lightFrom (Vec3 direction, Exposure exposure)
{
    // The room seen from below: y is negative towards the main lamp.
    static const auto lampHeading = normalised (towardsLamp.xy());
    const auto p = relativeTo (lampHeading, direction.xy());
    const auto aboveHorizon = smoothStep (-0.05f, 0.15f, direction.z);

    const auto mainLamp = 15 * softbox (p - Vec2 { 0, -0.77f }, { 0.4f, 0.15f }, 0.05f);
    const auto rimLamp = 3 * softbox (p - Vec2 { 0, 0.8f }, { 0.42f, 0.06f }, 0.03f);
    const auto sideLamps = 1.6f * softbox ({ std::abs (p.x) - 0.8f, p.y }, { 0.07f, 0.22f }, 0.03f);

    // The ceiling ends sharply against black walls: chrome only looks like chrome with such edges to mirror.
    const auto ceiling =
        softbox (p - Vec2 { 0, -0.2f }, { 0.55f, 0.56f }, 0.03f) * mix (0.21f, 0.14f, smoothStep (-0.5f, 0.4f, p.y));

    // Long strips nearly overhead are what the flat face mirrors: they draw the sheen across the brushing.
    const auto strip = [&] (float position, float halfWidth)
    {
        return square (smoothStep (halfWidth, 0, std::abs (direction.x + 0.3f * direction.y - position)))
               * smoothStep (0.6f, -0.1f, direction.y) * smoothStep (-0.75f, -0.4f, direction.y);
    };

    const auto overhead =
        ceiling + 1.55f * strip (-0.1f, 0.1f) + 0.5f * strip (-0.07f, 0.3f) + 0.6f * strip (0.19f, 0.1f);
    const auto lamps = lampColour * (mainLamp * exposure.lamp + overhead * mix (0.14f, 1.0f, exposure.lamp));

    return (lamps + fillColour * (rimLamp + sideLamps + 0.04f)) * (aboveHorizon * exposure.room)
           + lampColour * (0.03f * exposure.room);
}

/** Evenly spread points with a normal distribution, in several interleaved sets. */
constexpr size_t numSlopeSets = 16, slopesPerSet = 16;

const auto microSlopes = []
{
    std::array<Vec2, numSlopeSets * slopesPerSet> slopes;
    const auto goldenAngle = pi * (3 - std::sqrt (5.0f));

    for (size_t i = 0; i < slopes.size(); ++i)
        slopes[i] = clockDirection (goldenAngle * (float) i)
                    * std::sqrt (-2 * std::log (((float) i + 0.5f) / (float) slopes.size()));

    return slopes;
}();

Colour blurredReflection (const Material& material, Vec3 normal, Vec3 direction, Exposure exposure, float variation)
{
    const auto across = normalised (cross (normal, { material.grain.x, material.grain.y, 0.01f }));
    const auto along = cross (across, normal);
    Colour sum;

    for (auto i = (size_t) (variation * numSlopeSets); i < microSlopes.size(); i += numSlopeSets)
    {
        const auto facet = normal + along * (microSlopes[i].x * material.roughnessAlong)
                           + across * (microSlopes[i].y * material.roughnessAcross);
        sum = sum + lightFrom (reflected (direction, normalised (facet)), exposure);
    }

    return sum * (1.0f / slopesPerSet);
}

Colour shadeWithBounces (const Scene& scene, const Scene::Hit& hit, Vec3 direction, float variation, int bounces)
{
    const auto& material = hit.material;
    const auto normal = normalised (hit.normal + Vec3 { material.tilt.x, material.tilt.y, 0 });
    const Exposure exposure { scene.lampVisibility (hit, towardsLamp), scene.openness (hit) };

    auto reflection = blurredReflection (material, normal, direction, exposure, variation);

    // Only a polished surface shows its neighbours; on the others, the shadows stand in for them.
    if (const auto polish = smoothStep (0.16f, 0.04f, material.roughnessAcross); polish > 0 && bounces > 0)
    {
        const auto mirrored = reflected (direction, hit.normal);

        if (const auto neighbour = scene.trace (hit.position + hit.normal * 0.1f, mirrored))
            reflection =
                mix (reflection, shadeWithBounces (scene, *neighbour, mirrored, variation, bounces - 1), polish);
    }

    const auto grazing = std::pow (1 - saturate (-dot (direction, normal)), 5.0f);
    const auto reflectance = mix (material.specular, grey (1), 0.6f * grazing);
    const auto irradiance = lampColour * (1.05f * saturate (dot (normal, towardsLamp)) * exposure.lamp)
                            + fillColour * (0.3f * exposure.room);

    return material.diffuse * irradiance + reflectance * reflection + material.emission;
}
} // namespace

Colour shade (const Scene& scene, const Scene::Hit& hit, Vec3 direction, float variation)
{
    return shadeWithBounces (scene, hit, direction, variation, 2);
}
