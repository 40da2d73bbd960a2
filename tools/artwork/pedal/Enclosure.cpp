#include "Enclosure.h"

#include "Layout.h"
#include "render/Noise.h"
#include "render/Shapes.h"

namespace
{
// The outline stops short of the image's lower edge to leave room for the front wall.
constexpr Vec2 centre { layout::centreLine, 302 }, halfSize { 259, 302.5f };
constexpr float cornerRadius = 30, edgeRadius = 12, depth = 34;

/** Scratches of three lengths, running from left to right. */
float brushMarks (Vec2 p)
{
    const auto y = p.y + 0.6f * noise (p.x / 170, p.y / 40);
    const auto stagger = 40 * noise (0, y * 0.9f);

    return 0.55f * noise (p.x / 22 + stagger, y * 1.5f) + 0.4f * noise (p.x / 110 + stagger / 8, y * 0.8f)
           + 0.15f * noise (p.x / 320, y / 5);
}

Material brushedMetal (Colour colour, Vec2 p)
{
    const auto marks = brushMarks (p);
    const auto tarnish = saturate (0.3f + 0.3f * noise (p.x / 130, p.y / 70) + 0.12f * noise (p.x / 41, p.y / 17));
    const auto tint = mix (colour, colour * colour * 0.8f, 0.35f * tarnish) * (1 + 0.13f * marks);

    return { .diffuse = tint * colour * 0.1f,
             .specular = tint * 0.9f,
             .roughnessAlong = 0.035f,
             .roughnessAcross = 0.2f,
             .tilt = { 0.006f * marks, 0.045f * marks } };
}
} // namespace

float Enclosure::distance (Vec3 p) const
{
    const auto outline = roundedRectangle (p.xy() - centre, halfSize, cornerRadius);
    return std::max (roundedIntersection (outline, p.z, edgeRadius), -depth - p.z);
}

Material Enclosure::coatAt (Vec3 p) const
{
    if (finish.coat == Finish::Coat::enamel)
        return Material::paint (finish.body, 0.06f);

    // Handling has worn the brushing off the edges.
    return brushedMetal (finish.body, p.xy())
        .under (Material::metal (mix (finish.body, grey (1), 0.1f), 0.16f), 0.7f * smoothStep (-0.1f, -1.5f, p.z));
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

    auto ink =
        Material::paint (mix (finish.mainInk, finish.accentInk, cover.accent / std::max (cover.total(), 0.001f)), 0.2f);
    ink.specular = grey (0.016f);
    ink.tilt = coat.tilt;

    auto material = coat.under (ink, saturate (cover.total()));
    material.tilt = material.tilt + inkEdge * 0.12f;
    return material;
}
