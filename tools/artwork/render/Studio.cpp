#include "Studio.h"

#include <array>

namespace
{
const auto towardsLamp = normalised (Vec3 { -0.5f, -0.6f, 0.8f });
constexpr Colour lampColour { 1.0f, 0.97f, 0.92f };
constexpr Colour fillColour { 0.85f, 0.92f, 1.0f };

/** How much of the main lamp, and of the rest of the studio, reaches a point. */
struct Exposure
{
    float lamp, room;
};

/** A soft-edged rectangle, turned to face the diagonal on which the main lamp stands. */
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

    const auto mainLamp = 7.0f * softbox (p - Vec2 { 0, -0.68f }, { 0.36f, 0.15f }, 0.06f);
    const auto rimLamp = 1.7f * softbox (p - Vec2 { 0, 0.82f }, { 0.45f, 0.07f }, 0.05f);
    const auto walls = 0.05f + 0.3f * smoothStep (0.6f, -0.7f, p.y);

    // A long strip nearly overhead is what the flat face mirrors: it draws the sheen across the brushing.
    const auto strip = 1.25f * smoothStep (0.24f, 0, std::abs (direction.x + 0.1f + 0.22f * direction.y))
                       * smoothStep (0.55f, -0.3f, direction.y);

    const auto lamps = lampColour * (mainLamp * exposure.lamp + (strip + walls) * mix (0.3f, 1.0f, exposure.lamp));
    return (lamps + fillColour * rimLamp) * (aboveHorizon * exposure.room) + grey (0.015f);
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
