#pragma once

#include "Material.h"

/** An object in a scene, described around its own origin. Called from several threads at once. */
class Solid
{
public:
    virtual ~Solid() = default;

    /** The signed distance to the surface. It may err on the short side. */
    virtual float distance (Vec3 p) const = 0;

    virtual Material materialAt (Vec3 p) const = 0;

    /** The radius of an upright cylinder that holds the object, so that distant rays can pass it by. */
    virtual float reach() const = 0;
};
