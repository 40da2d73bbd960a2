#pragma once

#include <juce_graphics/juce_graphics.h>

/** Layout in whole pixels. Products are taken in single precision: in double precision some of them
    fall on the other side of an integer, and things move by a pixel.

    To centre a given size in an area, use juce::Rectangle::withSizeKeepingCentre(), which truncates
    in the same way. */
namespace Orvek_JUCE::layout
{
/** A share of a length, truncated. */
constexpr int fraction (int length, float share)
{
    return (int) ((float) length * share);
}

/** A share of a length, rounded to the nearest pixel; halves go to the even one. */
inline int roundedFraction (int length, float share)
{
    return juce::roundToInt ((float) length * share);
}

/** Where a length starts when it is centred in another, truncated. */
constexpr int centredOffset (int outerLength, int innerLength)
{
    return (outerLength - innerLength) / 2;
}

/** These shares of an area's width and height, centred in it; size and offset are truncated. */
inline juce::Rectangle<int> centredFraction (juce::Rectangle<int> area, float widthShare, float heightShare)
{
    return area.withSizeKeepingCentre (fraction (area.getWidth(), widthShare),
                                       fraction (area.getHeight(), heightShare));
}

/** The same share of both sides. */
inline juce::Rectangle<int> centredFraction (juce::Rectangle<int> area, float share)
{
    return centredFraction (area, share, share);
}
} // namespace Orvek_JUCE::layout
