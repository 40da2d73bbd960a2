/*
 * Draws the moth emblem as one half, in coordinates relative to the thorax, which `Pen::mirrored`
 * repeats on the other side. A `Wing` maps a position around its fan and a distance out from the
 * root to a point, and its outline, rays, bands and dots are all placed through that mapping.
 * Later ink covers earlier ink and `Ink::none` clears it, so the order of the calls decides what
 * shows.
 */
#include "Moth.h"

#include "render/Noise.h"

// Everything here draws the right half, with the thorax as the origin.
namespace
{
// A quadratic curve: it starts at `from`, ends at `to` and is pulled towards `control` without
// passing through it in general.
Vec2 bezier (Vec2 from, Vec2 control, Vec2 to, float t)
{
    return mix (mix (from, control, t), mix (control, to, t), t);
}

/** A fan of curves from the root to the outer margin. */
struct Wing
{
    Vec2 root;
    Vec2 marginFront, marginBulge, marginRear;
    // How far the control point of the front and rear edges is moved from the middle of the
    // straight line to the margin. The curve itself moves by half of that.
    Vec2 frontBow, rearBow;
    // Scallops and rays both divide the wing by this number, which is what makes the scallops'
    // cusps meet the veins.
    int numCells;
    // Unlike the arguments of `at`, this is a plain position relative to the thorax.
    Vec2 eye;
    float eyeRadius;

    /** `around` goes from the front edge (0) to the rear (1), `out` from the root (0) to the margin (1). */
    Vec2 at (float around, float out) const
    {
        const auto margin = bezier (marginFront, marginBulge, marginRear, around);
        // On the forewing's front edge, halfway out, the straight line is at (108, -32) and half
        // the bow takes it to (97, -45).
        return bezier (root, mix (root, margin, 0.5f) + mix (frontBow, rearBow, around), margin, out);
    }

    /** A line across the wing that swells outwards between the veins. */
    Path scallops (float out, float swell) const
    {
        return plot ([=, this] (float t)
                     { return at (t, out + swell * std::abs (std::sin (pi * t * (float) numCells))); });
    }

    // With `from` greater than `to` the vein runs inwards, as the outline needs for its way back.
    Path vein (float around, float from, float to) const
    {
        return plot ([=, this] (float t) { return at (around, mix (from, to, t)); });
    }

    Path outline() const
    {
        // The pieces run out along the front, around the margin and back along the rear, so that
        // they join into one loop.
        auto path = vein (0, 0, 1);

        for (const auto& piece : { scallops (1, 0.025f), vein (1, 1, 0) })
            path.insert (path.end(), piece.begin(), piece.end());

        return path;
    }
};

constexpr Wing forewing { .root = { 8, -6 },
                          .marginFront = { 208, -58 },
                          .marginBulge = { 200, 2 },
                          .marginRear = { 142, 26 },
                          .frontBow = { -22, -26 },
                          .rearBow = { 0, 4 },
                          .numCells = 8,
                          .eye = { 112, -20 },
                          .eyeRadius = 19 };

constexpr Wing hindwing { .root = { 6, 4 },
                          .marginFront = { 136, 30 },
                          .marginBulge = { 128, 98 },
                          .marginRear = { 40, 84 },
                          .frontBow = { 0, -4 },
                          .rearBow = { -8, 6 },
                          .numCells = 7,
                          .eye = { 72, 49 },
                          .eyeRadius = 12 };

void drawEyeSpot (Pen& pen, Vec2 centre, float radius)
{
    // Each circle covers the middle of the one before, which leaves rings. For a radius of 19 they
    // are 22, 19, 15.2 and about 12.2, and then an off-centre pupil of about 8.
    pen.fill (Ink::main, circle (centre, radius + 3));
    pen.fill (Ink::none, circle (centre, radius));
    pen.fill (Ink::main, circle (centre, radius * 0.8f));
    pen.fill (Ink::accent, circle (centre, radius * 0.64f));
    pen.fill (Ink::main, circle (centre + Vec2 { -0.16f, 0.08f } * radius, radius * 0.42f));
}

void drawWing (Pen& pen, const Wing& wing)
{
    // Clears a margin of 4 around the wing, so that it stands out from what lies beneath. The
    // final outline takes up 1.75 of it.
    pen.stroke (Ink::none, wing.outline(), 8);
    pen.fill (Ink::main, wing.outline());

    // Three rays to a cell, each a sliver that widens on its way out.
    const auto numRays = 3 * wing.numCells;

    // Starting at 1 and stopping before `numRays` leaves out the wing's two edges, which the
    // outline draws.
    for (int ray = 1; ray < numRays; ++ray)
    {
        const auto around = (float) ray / (float) numRays;
        const auto isVein = ray % 3 == 0;
        // Every third ray falls on a cell's border, such as ray 3 of 24 at 1/8, and is a vein: it
        // starts nearer the root and is wider than the others.
        const auto from = isVein ? 0.12f : 0.5f, halfWidth = (isVein ? 0.24f : 0.15f) / (float) numRays;

        const auto outAndBack = [&] (float t)
        {
            // `out` rises from 0 to 1 and falls back, while the side changes at the half. The path
            // thus goes out along one side and returns along the other, with a point at the inner
            // end.
            const auto out = 1 - std::abs (2 * t - 1);
            return wing.at (around + (t < 0.5f ? -halfWidth : halfWidth) * out, mix (from, 0.79f, out));
        };

        pen.fill (Ink::none, plot (outAndBack));
    }

    pen.stroke (Ink::accent, wing.scallops (0.84f, 0.035f), 3.2f);
    pen.stroke (Ink::none, wing.scallops (0.895f, 0.03f), 1.1f);

    for (int cell = 0; cell < wing.numCells; ++cell)
        pen.fill (Ink::accent, circle (wing.at (((float) cell + 0.5f) / (float) wing.numCells, 0.972f), 1.9f));

    // The outline is drawn again because the clearing and the accents may have eaten into the
    // edge.
    pen.stroke (Ink::main, wing.outline(), 3.5f);
    drawEyeSpot (pen, wing.eye, wing.eyeRadius);
}

void drawAntenna (Pen& pen)
{
    const auto stem = [] (float t) { return bezier ({ 3, -32 }, { 12, -66 }, { 54, -76 }, t); };
    pen.stroke (Ink::main, plot (stem), 2);

    for (int barb = 2; barb < 15; ++barb)
    {
        const auto t = (float) barb / 15;
        // The direction comes from two nearby points on the stem. The last barb is at 14/15, so
        // the second point stays within the curve.
        const auto along = normalised (stem (t + 0.01f) - stem (t));
        const Vec2 sideways { -along.y, along.x };

        // Barbs lean forward along the stem and are longest near its middle, at about 9 pixels.
        for (const auto side : { -1.0f, 1.0f })
            pen.stroke (Ink::main,
                        { stem (t), stem (t) + (sideways * side + along * 0.7f) * (7.5f * std::sin (pi * t)) }, 1.3f);
    }
}

/** An oval with a ragged edge of fur. */
Path furryOval (Vec2 centre, Vec2 radii, int numTufts)
{
    Path path;

    // The last point repeats the first and closes the oval. Tufts equally far from the middle of
    // the sequence share a hash, so the oval is symmetrical and both mirrored passes draw the same
    // shape.
    for (int i = 0; i <= 2 * numTufts; ++i)
    {
        const auto direction = clockDirection (pi * (float) i / (float) numTufts);
        const auto tuft = i % 2 == 0 ? 1.12f + 0.08f * hashed (std::abs (i - numTufts), 1) : 0.88f;
        path.push_back (centre + Vec2 { direction.x * radii.x, direction.y * radii.y } * tuft);
    }

    return path;
}

void drawBody (Pen& pen)
{
    const auto flank = [] (float t) { return bezier ({ 11, 8 }, { 21, 50 }, { 0, 82 }, t); };
    auto abdomen = plot (flank);
    // The straight side lies half a pixel beyond the axis, so the two halves overlap and leave no
    // seam.
    abdomen.push_back ({ -0.5f, 82 });
    abdomen.push_back ({ -0.5f, 8 });
    pen.stroke (Ink::none, plot (flank), 5);
    pen.fill (Ink::main, abdomen);

    const auto thorax = furryOval ({ 0, -2 }, { 18, 23 }, 26);
    pen.stroke (Ink::none, thorax, 4);
    pen.fill (Ink::main, thorax);
    pen.fill (Ink::accent, furryOval ({ 0, -2 }, { 11, 15 }, 18));
    pen.fill (Ink::main, furryOval ({ 0, -2 }, { 4.5f, 7 }, 10));
    pen.fill (Ink::main, circle ({ 0, -29 }, 9));
}

void drawMarkings (Pen& pen)
{
    for (int band = 0; band < 5; ++band)
    {
        // The bands shorten with the tapering abdomen: 10.5, 10.08, 8.82, 6.72 and 3.78. Their
        // inner ends are lower than the outer ones, so the two halves form a shallow V.
        const auto y = 31 + 9 * (float) band, halfWidth = 10.5f - 0.42f * square ((float) band);
        pen.stroke (Ink::accent, { { 0, y + 3 }, { halfWidth, y - 1 } }, 2.4f);
    }

    pen.fill (Ink::accent, circle ({ 4.6f, -31 }, 2.2f));
}
} // namespace

// The forewings go over the hindwings, and the body over the roots of both.
void drawMoth (Pen& pen, Vec2 thorax)
{
    // Layer by layer, so that neither half cuts into the other.
    pen.mirrored (thorax, [&] { drawWing (pen, hindwing); });
    pen.mirrored (thorax, [&] { drawWing (pen, forewing); });
    pen.mirrored (thorax, [&] { drawAntenna (pen); });
    pen.mirrored (thorax, [&] { drawBody (pen); });
    pen.mirrored (thorax, [&] { drawMarkings (pen); });
}
