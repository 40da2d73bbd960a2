#pragma once

#include "TriangleShapeButton.h"

namespace Orvek_JUCE
{
/** A "previous" or "next" arrow: an open chevron whose size follows the button's height.

    The angle is how far each stroke leans from the vertical, so a larger one makes a sharper tip. */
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
