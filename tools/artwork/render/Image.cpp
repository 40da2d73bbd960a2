/*
 * Layers, blurs and encodes pictures. Pixels stay linear and multiplied by alpha throughout, so
 * blending and blurring can simply add them up. Only on writing are they divided by alpha and put
 * through the sRGB curve. Drawing changes its target in place, while a blur returns a new image.
 */
#include "Image.h"

#include <array>
#include <png.h>
#include <stdexcept>

namespace
{
float toSrgb (float linear)
{
    return linear < 0.0031308f ? 12.92f * linear : 1.055f * std::pow (linear, 1 / 2.4f) - 0.055f;
}

using Rgba = std::array<png_byte, 4>;

Rgba toRgba (Pixel pixel)
{
    const auto toByte = [] (float x) { return (png_byte) std::lround (255 * saturate (x)); };
    const auto channel = [&] (float x) { return toByte (toSrgb (x / pixel.alpha)); };

    // Must come before the channels, which divide by alpha.
    if (toByte (pixel.alpha) == 0)
        return {};

    // A colour of 0.25 at alpha 0.5 is really 0.5, which becomes byte 188.
    return { channel (pixel.colour.x), channel (pixel.colour.y), channel (pixel.colour.z), toByte (pixel.alpha) };
}
} // namespace

void Image::draw (const Image& other, int left, int top)
{
    for (int y = 0; y < other.height; ++y)
        for (int x = 0; x < other.width; ++x)
            at (left + x, top + y) = other.at (x, y).over (at (left + x, top + y));
}

Image Image::blurred (float sigma) const
{
    // A Gaussian splits into a horizontal and a vertical pass, which costs far less than a square
    // kernel.
    return blurredAlong (1, 0, sigma).blurredAlong (0, 1, sigma);
}

Image Image::blurredAlong (int stepX, int stepY, float sigma) const
{
    Image result (width, height);
    // Sigma must be above 0, as it divides below. A sigma of 2 reaches 8 pixels each way, where
    // the weights are negligible.
    const auto radius = (int) std::ceil (4 * sigma);

    for (int offset = -radius; offset <= radius; ++offset)
    {
        const auto weight = std::exp (-square ((float) offset / sigma) / 2) / (sigma * std::sqrt (2 * pi));

        // Clamping repeats the border pixels, so the edges do not fade out.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                result.at (x, y) +=
                    at (std::clamp (x + offset * stepX, 0, width - 1), std::clamp (y + offset * stepY, 0, height - 1))
                    * weight;
    }

    return result;
}

void Image::writePng (const std::filesystem::path& file) const
{
    std::vector<Rgba> bytes (pixels.size());
    std::ranges::transform (pixels, bytes.begin(), toRgba);

    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    png.width = (png_uint_32) width;
    png.height = (png_uint_32) height;
    png.format = PNG_FORMAT_RGBA;

    // Leaves the rows unfiltered, which saves the plug-in decoding time whenever its window opens.
    png.flags = PNG_IMAGE_FLAG_FAST;

    if (! png_image_write_to_file (&png, file.c_str(), 0, bytes.data(), 0, nullptr))
        throw std::runtime_error (file.string() + ": " + png.message);
}
