#pragma once

#include "Finish.h"
#include "print/Pen.h"
#include "render/Solid.h"

#include <array>

/** The printed box. Its origin is the top left corner of the face image, and its face is the plane z = 0. */
class Enclosure : public Solid
{
public:
    static constexpr std::array<Vec2, 4> screwHoles { { { 31, 31 }, { 489, 31 }, { 31, 571 }, { 489, 571 } } };

    Enclosure (const Finish& finishToUse, InkMap printToUse) : finish (finishToUse), print (std::move (printToUse)) {}

    float distance (Vec3) const override;
    Material materialAt (Vec3) const override;
    float reach() const override { return 1000; }

private:
    Material coatAt (Vec3) const;

    Finish finish;
    InkMap print;
};
