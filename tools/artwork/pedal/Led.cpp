/*
 * Models the LED as a ring-shaped bezel around a domed lens, and draws the glare that goes over
 * its lit picture. `materialAt` gives the lens a nearly black body and leaves its look to
 * emission, which depends on `lit`; the shape is the same either way. `glare` shares `lensRadius`
 * with the model, so the halo lies around the lens.
 */
#include "Led.h"

#include "render/Shapes.h"

namespace
{
constexpr float bezelRadius = 10, lensRadius = 6.8f;

float bezel (Vec3 p)
{
    // The tube's centre runs in a circle of radius 8 at height 1, so the ring's outer edge comes
    // to exactly `bezelRadius` and its top to 3.
    constexpr float tubeRadius = 2;
    return length (Vec2 { length (p.xy()) - (bezelRadius - tubeRadius), p.z - 1 }) - tubeRadius;
}

float lens (Vec3 p)
{
    return dome (p, lensRadius, 7.5f);
}
} // namespace

float Led::distance (Vec3 p) const
{
    return aboveFace (p, std::min (bezel (p), lens (p)));
}

Material Led::materialAt (Vec3 p) const
{
    if (bezel (p) < lens (p))
        return Material::metal (grey (0.55f), 0.09f);

    auto material = Material::paint ({ 0.05f, 0.002f, 0.002f }, 0.04f);
    material.specular = grey (0.07f);

    // Unlit, the lens gathers the lamp's light into a dull spot on its far side.
    const auto radius = length (p.xy());
    material.emission =
        lit ? Colour { 1.1f, 0.0f, 0.0f } + Colour { 1.6f, 1.0f, 0.3f } * square (smoothStep (6.5f, 0.5f, radius))
            : Colour { 0.09f, 0.003f, 0.002f } * smoothStep (4.5f, 0, length (p.xy() - Vec2 { 2, 2.5f }));
    return material;
}

float Led::reach() const
{
    return bezelRadius;
}

Image Led::glare (int size)
{
    Image image (size, size);
    const auto half = (float) size / 2;

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const auto radius = length (Vec2 { (float) x + 0.5f - half, (float) y + 0.5f - half });
            // The wide falloff has not reached zero at the edge, so the second factor takes it
            // there over the last 2 pixels; at size 32 that is from radius 14 to 16. The third
            // keeps the glare off the middle of the lens.
            const auto strength = 0.9f * square (smoothStep (half + 3, 3, radius)) * smoothStep (half, half - 2, radius)
                                  * smoothStep (2, lensRadius, radius);
            image.at (x, y) = Pixel { { 1, 0.012f, 0.003f }, 1 } * strength;
        }

    return image;
}
