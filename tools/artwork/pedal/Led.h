#pragma once

#include "render/Image.h"
#include "render/Solid.h"

/** A red lens in a chrome bezel. */
class Led : public Solid
{
public:
    explicit Led (bool isLit) : lit (isLit) {}

    float distance (Vec3) const override;
    Material materialAt (Vec3) const override;
    float reach() const override;

    /** The glare to lay over a square picture of the lit LED. It fades out just inside the edges. */
    static Image glare (int size);

private:
    bool lit;
};
