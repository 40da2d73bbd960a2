#include "Image.h"

#include <cairo.h>
#include <cstdint>
#include <stdexcept>

namespace
{
float toSrgb (float linear)
{
    return linear < 0.0031308f ? 12.92f * linear : 1.055f * std::pow (linear, 1 / 2.4f) - 0.055f;
}

/** Cairo multiplies by alpha after the sRGB curve, not before it. */
std::uint32_t toCairo (Pixel pixel)
{
    if (pixel.alpha <= 0)
        return 0;

    const auto toByte = [&] (float x)
    { return (std::uint32_t) std::lround (255 * saturate (x) * saturate (pixel.alpha)); };
    const auto channel = [&] (float x) { return toByte (toSrgb (x / pixel.alpha)); };

    return toByte (1) << 24 | channel (pixel.colour.x) << 16 | channel (pixel.colour.y) << 8 | channel (pixel.colour.z);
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
    return blurredAlong (1, 0, sigma).blurredAlong (0, 1, sigma);
}

Image Image::blurredAlong (int stepX, int stepY, float sigma) const
{
    Image result (width, height);
    const auto radius = (int) std::ceil (4 * sigma);

    for (int offset = -radius; offset <= radius; ++offset)
    {
        const auto weight = std::exp (-square ((float) offset / sigma) / 2) / (sigma * std::sqrt (2 * pi));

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
    std::vector<std::uint32_t> words (pixels.size());
    std::ranges::transform (pixels, words.begin(), toCairo);

    auto* surface = cairo_image_surface_create_for_data (reinterpret_cast<unsigned char*> (words.data()),
                                                         CAIRO_FORMAT_ARGB32, width, height, 4 * width);
    const auto status = cairo_surface_write_to_png (surface, file.c_str());
    cairo_surface_destroy (surface);

    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error (file.string() + ": " + cairo_status_to_string (status));
}
