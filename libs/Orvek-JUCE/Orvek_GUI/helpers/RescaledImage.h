#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Orvek_JUCE
{
/** Remembers the last rescaled copy of an image, so that paint() can ask for it every time. */
class RescaledImage
{
public:
    /** The image at this size; null if the image is null or the size is empty.

        Resamples only when the image or the size differs from the last call's, and never at the
        image's own size. */
    const juce::Image& get (const juce::Image& image, int width, int height)
    {
        if (image.isNull() || width <= 0 || height <= 0)
            rescaled = {};
        else if (image != source || width != rescaled.getWidth() || height != rescaled.getHeight())
            rescaled = image.rescaled (width, height, juce::Graphics::highResamplingQuality);

        source = image;
        return rescaled;
    }

private:
    juce::Image source, rescaled;
};
} // namespace Orvek_JUCE
