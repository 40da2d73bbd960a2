#include "Enclosure.h"

#include "Layout.h"
#include "render/Noise.h"
#include "render/Shapes.h"

namespace
{
// The outline stops short of the image's lower edge to leave room for the front wall.
constexpr Vec2 centre { layout::centreLine, 302 }, halfSize { 259, 302.5f };
constexpr float cornerRadius = 30, edgeRadius = 12, depth = 34;

float outline (Vec2 p)
{
    return roundedRectangle (p - centre, halfSize, cornerRadius);
}

/** Scratches of three lengths, running from left to right. */
float brushMarks (Vec2 p)
{
    const auto y = p.y + 0.6f * noise (p.x / 170, p.y / 40);
    const auto stagger = 40 * noise (0, y * 0.9f);

    return 0.7f * noise (p.x / 13 + stagger, y * 1.7f) + 0.28f * noise (p.x / 80 + stagger / 8, y * 1.1f)
           + 0.06f * noise (p.x / 320, y / 4);
}

/** From 0 to 1: metal darkens in patches, and most where a cloth seldom reaches, towards the rim. */
float tarnishAt (Vec2 p)
{
    const auto patches =
        0.2f * noise (p.x / 130, p.y / 70) + 0.11f * noise (p.x / 41, p.y / 21) + 0.06f * noise (p.x / 11, p.y / 6);
    return saturate (0.25f + patches + 0.45f * square (smoothStep (-70, -6, outline (p))));
}

Material brushedMetal (Colour colour, Vec2 p)
{
    const auto marks = brushMarks (p);
    const auto tint = mix (colour, colour * colour * 0.6f, 0.55f * tarnishAt (p)) * (1 + 0.24f * marks);

    return { .diffuse = tint * colour * 0.07f,
             .specular = tint,
             .roughnessAlong = 0.014f,
             .roughnessAcross = 0.1f,
             .tilt = { 0.008f * noise (p.x / 30, p.y * 1.6f), 0.05f * marks } };
}
} // namespace

float Enclosure::distance (Vec3 p) const
{
    return std::max (roundedIntersection (outline (p.xy()), p.z, edgeRadius), -depth - p.z);
}

Material Enclosure::coatAt (Vec3 p) const
{
    if (finish.coat == Finish::Coat::enamel)
    {
        // Paint mirrors too little of the studio to look lit by it, so its falling-off is painted in.
        const auto brightness = 1.25f - 0.9f * tarnishAt (p.xy()) - 0.0003f * (p.x + p.y);
        auto enamel = Material::paint (finish.body * brightness, 0.03f);

        // It has dried with a slight orange peel.
        enamel.tilt = Vec2 { noise (p.x / 5, p.y / 5), noise (p.y / 5, p.x / 5) } * 0.004f;
        return enamel;
    }

    // Handling has worn the brushing off the edges.
    const auto worn = Material::metal (mix (finish.body, grey (1), 0.06f), 0.17f);
    return brushedMetal (finish.body, p.xy()).under (worn, 0.7f * smoothStep (-0.1f, -1.5f, p.z));
}

Material Enclosure::materialAt (Vec3 p) const
{
    const auto coat = coatAt (p);
    const auto cover = print.at (p.xy());
    const auto thickness = [this] (Vec2 point) { return print.at (point).total(); };

    // Ink stands a little proud of the metal, and is thin enough for the brushing to show through.
    constexpr Vec2 right { 0.4f, 0 }, down { 0, 0.4f };
    const Vec2 inkEdge { thickness (p.xy() - right) - thickness (p.xy() + right),
                         thickness (p.xy() - down) - thickness (p.xy() + down) };

    const auto accentShare = cover.accent / std::max (cover.total(), 0.001f);
    auto ink = Material::paint (mix (finish.mainInk, finish.accentInk, accentShare), 0.2f);
    ink.specular = grey (0.01f);
    ink.tilt = coat.tilt;

    auto material = coat.under (ink, saturate (cover.total()));
    material.tilt = material.tilt + inkEdge * 0.12f;
    return material;
}
