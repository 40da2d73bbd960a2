#pragma once

#include "Solid.h"

#include <memory>
#include <optional>
#include <vector>

/** Solids standing on the plane z = 0, and what a ray meets among them. */
class Scene
{
public:
    /** No solid may rise above this. */
    static constexpr float ceiling = 60;

    struct Hit
    {
        Vec3 position, normal;
        Material material;
    };

    void add (std::shared_ptr<const Solid>, Vec2 position);
    void add (const Scene& other);

    /** `direction` is a unit vector. */
    std::optional<Hit> trace (Vec3 origin, Vec3 direction) const;

    /** How much of a broad lamp in this direction can be seen from a hit, from 0 to 1. */
    float lampVisibility (const Hit&, Vec3 towardsLamp) const;

    /** How open a hit lies to light from all around, from 0 in a crevice to 1. */
    float openness (const Hit&) const;

private:
    struct Placement
    {
        std::shared_ptr<const Solid> solid;
        Vec3 position;
        float reach;
    };

    struct Nearest
    {
        const Placement* placement;
        float distance;
    };

    Nearest nearestTo (Vec3) const;

    std::vector<Placement> placements;
};
