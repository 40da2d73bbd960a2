#pragma once

#include <juce_graphics/juce_graphics.h>

namespace melatonin
{
/** Blurs a picture and keeps the result, so that painting it again costs a plain copy.

    The blur is close to a Gaussian one and takes the same time whatever its radius. The picture
    counts as continuing beyond its edges, which therefore neither darken nor turn transparent. */
class CachedBlur
{
public:
    /** The radius is how far a pixel spreads, in pixels. */
    explicit CachedBlur (int blurRadius);

    /** Blurs a copy of the picture, unless it is the very picture that was blurred last. */
    void update (const juce::Image& newSource);

    /** The result, of the source's size and format; null until update() has been given a picture. */
    const juce::Image& getBlurredImage() const { return blurred; }

private:
    int radius;
    juce::Image source, blurred;
};
} // namespace melatonin
