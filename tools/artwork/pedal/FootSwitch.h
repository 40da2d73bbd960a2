#pragma once

#include "render/Solid.h"

/** A chrome plunger in a threaded bush, held by a nut and a washer. */
class FootSwitch : public Solid
{
public:
    explicit FootSwitch (bool isPressed) : pressed (isPressed) {}

    float distance (Vec3) const override;
    Material materialAt (Vec3) const override;
    float reach() const override;

private:
    float plunger (Vec3) const;

    bool pressed;
};
