#include "TriangleShapeButton.h"

#include "../helpers/Drawing.h"
#include "../helpers/Layout.h"

namespace Orvek_JUCE
{
TriangleShapeButton::TriangleShapeButton (const juce::String& name)
    : juce::ShapeButton (name, juce::Colours::transparentBlack, juce::Colours::transparentBlack,
                         juce::Colours::transparentBlack)
{}

void TriangleShapeButton::drawChevron (juce::Graphics& g, int angleDegrees, helper_functions::Direction direction,
                                       bool drawAsDown) const
{
    const auto height = layout::roundedFraction (getHeight(), heightRatio);
    const auto halfHeight = 0.5f * (float) height;
    const auto width = halfHeight * (float) std::tan (juce::degreesToRadians ((double) angleDegrees));

    const auto left = (float) layout::centredOffset (getWidth(), juce::roundToInt (width));
    const auto top = (float) layout::centredOffset (getHeight(), height);
    const auto pointsRight = direction == helper_functions::Direction::right;
    const auto tipX = pointsRight ? left + width : left;
    const auto endsX = pointsRight ? left : left + width;

    juce::Path chevron;
    chevron.startNewSubPath (endsX, top);
    chevron.lineTo (tipX, top + halfHeight);
    chevron.lineTo (endsX, top + (float) height);

    const auto colourId = drawAsDown || isDown() ? downColourId : isOver() ? overColourId : normalColourId;
    const auto strokeThickness = (float) height / thicknessDivisor;

    g.setColour (helper_functions::dimmedIfDisabled (findColour (colourId), *this));
    g.strokePath (chevron, juce::PathStrokeType (strokeThickness));
}
} // namespace Orvek_JUCE
