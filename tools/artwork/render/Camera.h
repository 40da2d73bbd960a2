#pragma once

#include "Image.h"
#include "Scene.h"

/** The part of the plane z = 0 that a picture shows, and the picture's size in pixels. */
struct View
{
    Vec2 topLeft;
    int width, height;
    float zoom = 1;
};

/** Photographs `subject` on a transparent ground, with the shadows and reflections it has within `surroundings`.

    The plane z = 0 is not distorted, so pictures of different subjects fit together exactly. */
Image photograph (const Scene& subject, const Scene& surroundings, const View&);
