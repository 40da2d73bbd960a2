#pragma once

#include "TriangleShapeButton.h"

namespace Orvek_JUCE
{
/** A "previous" or "next" arrow: an open chevron whose size follows the button's height.

    The angle is that between each stroke and the vertical: 45 gives a right angle at the tip, and
    more gives a sharper one. */
template <int angleDegrees, helper_functions::Direction direction>
class TriangleArrowButton : public TriangleShapeButton
{
public:
    using TriangleShapeButton::TriangleShapeButton;

    void paintButton (juce::Graphics& g, bool, bool shouldDrawButtonAsDown) override
    {
        drawChevron (g, angleDegrees, direction, shouldDrawButtonAsDown);
    }
};
} // namespace Orvek_JUCE
