#pragma once

#include "render/Solid.h"

/** A domed cross-head screw on a dark washer. */
class Screw : public Solid
{
public:
    /** `angle` is in radians. */
    explicit Screw (float angle) : heading (clockDirection (angle)) {}

    float distance (Vec3) const override;
    Material materialAt (Vec3) const override;
    float reach() const override;

private:
    float recess (Vec3) const;

    Vec2 heading;
};
