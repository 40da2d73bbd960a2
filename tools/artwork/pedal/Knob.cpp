/*
 * Models a knob as a skirt, a fluted grip and a metal cap, and paints a pointer along its heading.
 * `grip` and `materialAt` both turn the point into the knob's own frame, where the pointer lies
 * along negative y, so flutes and paint rotate together. `distance` blends grip and skirt with a
 * fillet but adds the cap with a plain minimum, which keeps its edge distinct.
 */
#include "Knob.h"

#include "render/Noise.h"
#include "render/Shapes.h"

namespace
{
constexpr float skirtRadius = 53, gripRadius = 41, capRadius = 23, height = 44;
constexpr float numFlutes = 10;

float skirt (Vec3 p)
{
    const auto beyondRim = length (p.xy()) - skirtRadius;
    // The top slopes up from 6 at the rim by 0.42 per unit inwards, to about 11 at the grip's
    // radius of 41. 0.92 is 1 / sqrt (1 + 0.42 * 0.42), which turns the height above the slope
    // into a distance.
    return roundedIntersection (beyondRim, 0.92f * (p.z - 6 + 0.42f * beyondRim), 2);
}

float cap (Vec3 p)
{
    return post (p, capRadius, height + 1, 2.6f);
}
} // namespace

float Knob::grip (Vec3 p) const
{
    const auto turned = relativeTo (heading, p.xy());
    const auto radius = length (turned);

    // A ridge lies under the pointer, with a rounded hollow on either side of it.
    const auto hollow = std::sqrt (0.54f - 0.5f * std::cos (numFlutes * std::atan2 (turned.x, -turned.y))) - 0.2f;
    // `hollow` is 0 on a ridge and about 0.82 halfway to the next, 18 degrees on, so a flute is
    // cut up to 3.8 deep. It fades out between radius 34 and 15, because near the axis the angle
    // swings too quickly.
    const auto flutes = 4.6f * hollow * smoothStep (15, 34, radius);
    // The grip widens downwards, by 0.09 per unit below its full height.
    const auto side = 0.85f * (radius - gripRadius + flutes - 0.09f * (height - p.z));

    const auto moulding = roundedIntersection (side, dome (p, 200, height + 1), 4.5f);
    // The seat is 5 deep and 1.6 wider in radius than the cap, which leaves a narrow groove around
    // it.
    const auto seatForCap = std::max (radius - capRadius - 1.6f, height - 5 - p.z);

    return roundedIntersection (moulding, -seatForCap, 1);
}

float Knob::distance (Vec3 p) const
{
    return aboveFace (p, std::min (filletedUnion (grip (p), skirt (p), 2), cap (p)));
}

Material Knob::materialAt (Vec3 p) const
{
    const auto turned = relativeTo (heading, p.xy());
    const auto pointerBetween = [&] (float from, float to)
    {
        // Gives the paint's cover from 0 to 1, with an edge 0.4 wide. For 7 to 30 the bar is
        // centred 18.5 from the axis and is 23 long.
        return smoothStep (0.2f, -0.2f,
                           roundedRectangle (turned + Vec2 { 0, (from + to) / 2 }, { 2, (to - from) / 2 }, 2));
    };

    if (cap (p) < grip (p))
    {
        const auto toolMarks = 1 + 0.16f * noise (length (turned) * 1.1f, 0);
        auto paint = Material::paint (grey (0.008f), 0.2f);
        paint.specular = grey (0.01f);

        return Material::turnedMetal (Colour { 0.46f, 0.45f, 0.44f } * toolMarks, p.xy(), 0.28f)
            .under (paint, pointerBetween (7, 30));
    }

    auto pointer = Material::paint ({ 0.9f, 0.85f, 0.72f }, 0.2f);
    pointer.emission = pointer.diffuse * 0.35f; // so that it still reads on the shaded side

    // The line leaves out the wall of the grip, where the camera's tilt would put a kink in it.
    const auto onTop = smoothStep (height - 6.5f, height - 5.5f, p.z);
    // The stretch on the skirt ends at 54, just past the rim at 53, so that the paint runs right
    // to the edge.
    const auto painted = std::max (onTop * pointerBetween (20, gripRadius + 2), pointerBetween (47, skirtRadius + 1));

    return Material::paint (grey (0.005f), 0.075f).under (pointer, painted);
}

float Knob::reach() const
{
    return skirtRadius;
}
