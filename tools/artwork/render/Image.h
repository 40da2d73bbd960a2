#pragma once

#include "Maths.h"

#include <filesystem>
#include <vector>

/** A linear colour, already multiplied by its alpha. */
struct Pixel
{
    Colour colour {};
    float alpha = 0;

    Pixel operator* (float k) const { return { colour * k, alpha * k }; }
    void operator+= (Pixel other) { *this = { colour + other.colour, alpha + other.alpha }; }
    Pixel over (Pixel below) const { return { colour + below.colour * (1 - alpha), mix (below.alpha, 1.0f, alpha) }; }
};

/** A picture in linear light, transparent at first. */
class Image
{
public:
    Image (int widthToUse, int heightToUse)
        : width (widthToUse),
          height (heightToUse),
          pixels ((size_t) (width * height))
    {}

    Pixel& at (int x, int y) { return pixels[(size_t) (y * width + x)]; }
    Pixel at (int x, int y) const { return pixels[(size_t) (y * width + x)]; }

    /** Lays over this image another, which must fit inside it. */
    void draw (const Image&, int left, int top);

    /** A Gaussian blur; `sigma` is in pixels. */
    Image blurred (float sigma) const;

    /** Writes 8-bit sRGB with alpha, or throws std::runtime_error. */
    void writePng (const std::filesystem::path&) const;

    const int width, height;

private:
    Image blurredAlong (int stepX, int stepY, float sigma) const;

    std::vector<Pixel> pixels;
};
