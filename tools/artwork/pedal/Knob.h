#pragma once

#include "render/Solid.h"

/** A fluted black knob with a skirt, a turned metal cap and a painted pointer. */
class Knob : public Solid
{
public:
    /** `angle` is in radians clockwise from twelve o'clock. */
    explicit Knob (float angle) : heading (clockDirection (angle)) {}

    float distance (Vec3) const override;
    Material materialAt (Vec3) const override;
    float reach() const override;

private:
    float grip (Vec3) const;

    Vec2 heading;
};
