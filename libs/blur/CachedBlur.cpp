#include "CachedBlur.h"

#include <algorithm>
#include <array>
#include <vector>

namespace melatonin
{
namespace
{
// Three box filters in a row are within a few percent of a Gaussian.
constexpr int numPasses = 3;

// Extra precision between the passes, so that their rounding does not add up to visible bands.
constexpr int fractionBits = 4;

constexpr int maxChannels = 4;
using Pixel = std::array<int, maxChannels>;

/** Averages each pixel with `reach` neighbours on either side, repeating the end pixels. A running
    sum makes the cost independent of the reach. */
void boxFilter (const std::vector<Pixel>& in, std::vector<Pixel>& out, int reach)
{
    const auto last = (int) in.size() - 1;
    const auto weight = 1.0f / (float) (2 * reach + 1);

    Pixel sum {};
    const auto add = [&sum] (Pixel pixel, int times)
    {
        for (int channel = 0; channel < maxChannels; ++channel)
            sum[channel] += times * pixel[channel];
    };

    add (in.front(), reach);
    add (in.back(), std::max (0, reach - last));

    for (int i = 0; i <= std::min (reach, last); ++i)
        add (in[i], 1);

    for (int i = 0; i <= last; ++i)
    {
        for (int channel = 0; channel < maxChannels; ++channel)
            out[i][channel] = (int) ((float) sum[channel] * weight + 0.5f);

        add (in[std::min (i + reach + 1, last)], 1);
        add (in[std::max (i - reach, 0)], -1);
    }
}

/** One direction of a bitmap: how many pixels it has, and how many bytes apart they lie. */
struct Axis
{
    int count;
    std::ptrdiff_t stride;
};

/** Blurs every line that runs along one axis. Colours are premultiplied, so all channels are alike. */
void blurLines (const juce::Image::BitmapData& bitmap, Axis along, Axis across, int radius)
{
    std::vector<Pixel> line (along.count), scratch (along.count);
    const auto numChannels = bitmap.pixelStride;

    for (int index = 0; index < across.count; ++index)
    {
        auto* const bytes = bitmap.data + index * across.stride;

        for (int i = 0; i < along.count; ++i)
            for (int channel = 0; channel < numChannels; ++channel)
                line[i][channel] = bytes[i * along.stride + channel] << fractionBits;

        // The passes' reaches add up to the radius.
        for (int pass = 0; pass < numPasses; ++pass)
        {
            boxFilter (line, scratch, (radius + pass) / numPasses);
            line.swap (scratch);
        }

        for (int i = 0; i < along.count; ++i)
            for (int channel = 0; channel < numChannels; ++channel)
                bytes[i * along.stride + channel] =
                    (juce::uint8) ((line[i][channel] + (1 << (fractionBits - 1))) >> fractionBits);
    }
}
} // namespace

CachedBlur::CachedBlur (int blurRadius) : radius (blurRadius)
{
    jassert (radius >= 0);
}

void CachedBlur::update (const juce::Image& newSource)
{
    if (newSource == source)
        return;

    source = newSource;
    blurred = source.createCopy();

    if (blurred.isNull())
        return;

    const juce::Image::BitmapData bitmap (blurred, juce::Image::BitmapData::readWrite);
    const Axis horizontal { bitmap.width, bitmap.pixelStride };
    const Axis vertical { bitmap.height, bitmap.lineStride };

    blurLines (bitmap, horizontal, vertical, radius);
    blurLines (bitmap, vertical, horizontal, radius);
}
} // namespace melatonin
