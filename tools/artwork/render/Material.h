#pragma once

#include "Maths.h"

/** How one point of a surface answers light. */
struct Material
{
    Colour diffuse {};
    Colour specular = grey (0.04f); ///< Reflectance seen head-on: about 4 % for all but metals.
    float roughnessAlong = 0.1f;    ///< Spread of the microscopic slopes along the grain.
    float roughnessAcross = 0.1f;
    Vec2 grain { 1, 0 };
    Vec2 tilt {}; ///< Added to the normal, for relief too fine to model.
    Colour emission {};

    static Material paint (Colour colour, float roughness)
    {
        return { .diffuse = colour, .roughnessAlong = roughness, .roughnessAcross = roughness };
    }

    static Material metal (Colour colour, float roughness)
    {
        return { .specular = colour, .roughnessAlong = roughness, .roughnessAcross = roughness };
    }

    /** Metal that was faced on a lathe, at a point `p` from the axis. */
    static Material turnedMetal (Colour colour, Vec2 p, float roughness)
    {
        return { .specular = colour,
                 .roughnessAlong = 0.045f,
                 .roughnessAcross = roughness,
                 .grain = normalised (Vec2 { -p.y, p.x }) };
    }

    /** This material, covered from 0 (not at all) to 1 (wholly) by another. */
    Material under (const Material& coat, float cover) const
    {
        return { mix (diffuse, coat.diffuse, cover),
                 mix (specular, coat.specular, cover),
                 mix (roughnessAlong, coat.roughnessAlong, cover),
                 mix (roughnessAcross, coat.roughnessAcross, cover),
                 grain,
                 mix (tilt, coat.tilt, cover),
                 mix (emission, coat.emission, cover) };
    }
};
