#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
namespace helper_functions
{
enum class Direction
{
    right,
    left
};
} // namespace helper_functions

/** What every TriangleArrowButton shares: its colours, its proportions and the drawing of a chevron. */
class TriangleShapeButton : public juce::ShapeButton
{
public:
    /** The owner sets these on the button. While it is disabled they are used at half opacity. */
    enum ColourIds
    {
        normalColourId = 0x4400100,
        overColourId = 0x4400101,
        downColourId = 0x4400102
    };

    explicit TriangleShapeButton (const juce::String& name);

    /** The strokes are as thick as the chevron's height divided by this. */
    float thicknessDivisor = 15.0f;

    /** The chevron's height as a share of the button's. */
    float heightRatio = 0.85f;

protected:
    /** The angle is that between each stroke and the vertical. */
    void drawChevron (juce::Graphics&, int angleDegrees, helper_functions::Direction, bool drawAsDown) const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TriangleShapeButton)
};
} // namespace Orvek_JUCE
