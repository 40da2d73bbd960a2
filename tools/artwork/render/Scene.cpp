/*
 * Finds what rays meet by stepping through the distance fields of the placed solids. Tracing, lamp
 * shadows and openness all rest on one query for the nearest solid, made at point after point. The
 * queries leave the scene unchanged, so solids have to be added beforehand.
 */
#include "Scene.h"

namespace
{
constexpr float farAway = 400;

Vec3 normalOf (const Solid& solid, Vec3 p)
{
    Vec3 gradient;

    // The corners sum to zero, so the distance common to all four samples cancels and only the
    // slope remains.
    for (const auto corner : { Vec3 { 1, -1, -1 }, { -1, -1, 1 }, { -1, 1, -1 }, { 1, 1, 1 } })
        gradient = gradient + corner * solid.distance (p + corner * 0.08f);

    return normalised (gradient);
}
} // namespace

void Scene::add (std::shared_ptr<const Solid> solid, Vec2 position)
{
    placements.push_back ({ solid, { position.x, position.y, 0 }, solid->reach() });
}

void Scene::add (const Scene& other)
{
    placements.insert (placements.end(), other.placements.begin(), other.placements.end());
}

Scene::Nearest Scene::nearestTo (Vec3 p) const
{
    Nearest nearest { nullptr, farAway };

    for (const auto& placement : placements)
    {
        const auto local = p - placement.position;

        // With a reach of 30 and a best distance of 10, a solid whose axis is 45 away cannot be
        // nearer, so its distance is not worked out.
        if (dot (local.xy(), local.xy()) > square (placement.reach + std::max (nearest.distance, 0.0f)))
            continue;

        if (const auto distance = placement.solid->distance (local); distance < nearest.distance)
            nearest = { &placement, distance };
    }

    return nearest;
}

std::optional<Scene::Hit> Scene::trace (Vec3 origin, Vec3 direction) const
{
    for (float travelled = 0; travelled < farAway;)
    {
        const auto p = origin + direction * travelled;

        if (p.z > ceiling && direction.z > 0)
            break;

        const auto [placement, distance] = nearestTo (p);

        // A distance this small also guarantees a placement, which is null only when nothing lies
        // within farAway. Longer distances advance the ray by at least 0.02, so the loop ends.
        if (distance < 0.02f)
        {
            const auto local = p - placement->position;
            return Hit { p, normalOf (*placement->solid, local), placement->solid->materialAt (local) };
        }

        travelled += distance;
    }

    return std::nullopt;
}

float Scene::lampVisibility (const Hit& hit, Vec3 towardsLamp) const
{
    // The narrowest miss along the ray, as a fraction of the lamp's cone: -1 is fully hidden, 1 fully clear.
    constexpr float lampSpread = 0.24f;
    float clearance = 1;

    // Needs a lamp above the horizon, as only full shadow or passing the ceiling ends the loop.
    for (float travelled = 0.4f; clearance > -1; travelled = travelled * 1.07f + 0.25f)
    {
        const auto p = hit.position + hit.normal * 0.1f + towardsLamp * travelled;

        if (p.z > ceiling + 20)
            break;

        // At 10 along the ray the cone is 2.4 wide, so a miss by 1.2 gives 0.5.
        clearance = std::min (clearance, nearestTo (p).distance / (lampSpread * travelled));
    }

    return square (smoothStep (-1, 1, clearance));
}

float Scene::openness (const Hit& hit) const
{
    float open = 1;

    // On open ground each distance equals its step and costs nothing; six blocked steps leave
    // about 0.08.
    for (const auto step : { 1.0f, 2.0f, 4.0f, 7.0f, 12.0f, 20.0f })
        open *= mix (0.66f, 1.0f, saturate (nearestTo (hit.position + hit.normal * step).distance / step));

    return open;
}
