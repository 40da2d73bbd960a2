#pragma once

#include "Scene.h"

/** The light that leaves a hit back along a ray of the given direction.

    Every image is lit by the same studio, whose main lamp stands to the upper left. `variation`,
    from 0 to 1, should differ among the samples of a pixel, so that blurred reflections show no steps. */
Colour shade (const Scene&, const Scene::Hit&, Vec3 direction, float variation);
