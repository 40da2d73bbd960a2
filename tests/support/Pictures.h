#pragma once

#include "JuceTestSupport.h"

#include <Orvek_GUI.h>

namespace juce
{
inline void PrintTo (const Colour& colour, std::ostream* stream)
{
    *stream << colour.toDisplayString (true);
}

inline void PrintTo (const Rectangle<int>& area, std::ostream* stream)
{
    *stream << area.toString();
}
} // namespace juce

namespace test
{
// Each in a channel of its own, so that a pixel tells which colour id it came from.
inline const juce::Colour red { 0xffff0000 }, green { 0xff00ff00 }, blue { 0xff0000ff }, clear { 0x00000000 };

/** What a function draws on a transparent picture. */
inline juce::Image draw (int width, int height, const std::function<void (juce::Graphics&)>& paint)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    paint (g);
    return image;
}

inline juce::Image plainImage (int width, int height, juce::Colour colour)
{
    return draw (width, height, [&] (auto& g) { g.fillAll (colour); });
}

/** The colour at half opacity, as it reads back from a picture's premultiplied pixels. */
inline juce::Colour dimmed (juce::Colour colour)
{
    return plainImage (1, 1, colour.withAlpha ((juce::uint8) 0x80)).getPixelAt (0, 0);
}

inline juce::Image noiseImage (int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Random random (1);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()));

    return image;
}

inline juce::Image render (juce::Component& component, float displayScale = 1.0f)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, displayScale);
}

/** The bounds of the pixels that have exactly this colour. */
inline juce::Rectangle<int> boundsOf (juce::Colour colour, const juce::Image& image)
{
    juce::Rectangle<int> bounds;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y) == colour)
                bounds = bounds.getUnion ({ x, y, 1, 1 });

    return bounds;
}

/** Whether two pictures agree in every channel of every pixel, give or take the tolerance. */
inline testing::AssertionResult looksLike (const juce::Image& actual, const juce::Image& expected, int tolerance = 0)
{
    if (actual.getBounds() != expected.getBounds())
        return testing::AssertionFailure() << "the bounds are " << actual.getBounds().toString();

    for (int y = 0; y < actual.getHeight(); ++y)
    {
        for (int x = 0; x < actual.getWidth(); ++x)
        {
            const auto a = actual.getPixelAt (x, y), e = expected.getPixelAt (x, y);

            // Premultiplied, because the colour of an almost transparent pixel means little.
            const auto p = a.getPixelARGB(), q = e.getPixelARGB();

            if (std::max ({ std::abs (p.getAlpha() - q.getAlpha()), std::abs (p.getRed() - q.getRed()),
                            std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()) })
                > tolerance)
                return testing::AssertionFailure()
                       << "pixel " << x << ", " << y << " is " << a.toString() << ", not " << e.toString();
        }
    }

    return testing::AssertionSuccess();
}

/** Two ways to compute one outline may round its anti-aliased edge differently. */
constexpr int edgeTolerance = 6;

inline testing::AssertionResult isBlank (const juce::Image& image)
{
    return looksLike (image, plainImage (image.getWidth(), image.getHeight(), clear));
}
} // namespace test
