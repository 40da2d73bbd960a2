#include "Camera.h"

#include "Studio.h"

namespace
{
constexpr int gridSize = 4, samplesPerPixel = gridSize * gridSize;

/** Looking from a little in front shows the near side of whatever stands up. */
const auto lineOfSight = normalised (Vec3 { 0, -0.13f, -1 });

/** Parallel rays would give a flat plate one colour all over, so reflections are worked out for an eye nearby. */
constexpr Vec3 eye { 260, 330, 950 };

/** Compresses highlights as film does, paling them instead of clipping one channel after another. */
Colour developed (Colour light)
{
    const auto shoulder = [] (float x)
    {
        constexpr float knee = 0.55f;
        return x < knee ? x : knee + (1 - knee) * std::tanh ((x - knee) / (1 - knee) * 0.8f);
    };

    const auto paled = light + grey (0.13f * std::max (std::max ({ light.x, light.y, light.z }) - 0.6f, 0.0f));
    return { shoulder (paled.x), shoulder (paled.y), shoulder (paled.z) };
}

/** A sheared grid gives every sample of a pixel its own row and column, which smooths near-level edges. */
Vec2 samplePosition (int index)
{
    const auto column = index % gridSize * gridSize + gridSize - 1 - index / gridSize;
    return Vec2 { (float) column + 0.5f, (float) index + 0.5f } * (1.0f / samplesPerPixel);
}

Pixel sample (const Scene& subject, const Scene& surroundings, Vec2 point, float variation)
{
    const auto origin = Vec3 { point.x, point.y, 0 } + lineOfSight * (Scene::ceiling / lineOfSight.z);

    if (const auto hit = subject.trace (origin, lineOfSight))
        return { developed (shade (surroundings, *hit, normalised (hit->position - eye), variation)), 1 };

    return {};
}
} // namespace

Image photograph (const Scene& subject, const Scene& surroundings, const View& view)
{
    Image image (view.width, view.height);

#pragma omp parallel for schedule(dynamic)
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            for (int i = 0; i < samplesPerPixel; ++i)
            {
                const auto inPixel = samplePosition (i);
                const auto point = view.topLeft + (Vec2 { (float) x, (float) y } + inPixel) * (1 / view.zoom);

                image.at (x, y) += sample (subject, surroundings, point, inPixel.y) * (1.0f / samplesPerPixel);
            }

    return image;
}
