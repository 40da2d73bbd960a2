#include "SVGButton.h"

#include "../helpers/Layout.h"

namespace Orvek_JUCE
{
SVGButton::SVGButton (const juce::String& name, bool shouldFillWhenNormal, bool shouldFillWhenOver,
                      bool shouldFillWhenDown, bool shouldUseHoverColour)
    : juce::Button (name),
      fillWhenNormal (shouldFillWhenNormal),
      fillWhenOver (shouldFillWhenOver),
      fillWhenDown (shouldFillWhenDown),
      useHoverColour (shouldUseHoverColour)
{}

void SVGButton::setSVG (const juce::String& svgText, float scale)
{
    const auto document = juce::parseXML (svgText);

    if (const auto drawable = document != nullptr ? juce::Drawable::createFromSVG (*document) : nullptr)
    {
        iconPath = drawable->getOutlineAsPath();
        iconScale = scale;
    }
}

void SVGButton::setColours (juce::Colour normal, juce::Colour over, juce::Colour down)
{
    setColour (normalColourId, normal);
    setColour (overColourId, over);
    setColour (downColourId, down);
}

void SVGButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto iconArea = layout::centredFraction (getLocalBounds(), iconScale).toFloat();
    iconPath.applyTransform (iconPath.getTransformToScaleToFit (iconArea, true));

    if (strokeThickness <= 0.0f)
        strokeThickness = 1.0f;

    g.setColour (getIconColour (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));

    if (isIconFilled())
        g.fillPath (iconPath);
    else
        g.strokePath (iconPath, juce::PathStrokeType (strokeThickness));
}

juce::Colour SVGButton::getIconColour (bool drawAsHighlighted, bool drawAsDown) const
{
    if (! isEnabled())
        return juce::Colours::darkgrey;

    if (drawAsDown || isDown() || getToggleState())
        return findColour (downColourId);

    if (useHoverColour && (drawAsHighlighted || isOver()))
        return findColour (overColourId);

    return findColour (normalColourId);
}

bool SVGButton::isIconFilled() const
{
    return (fillWhenNormal && getState() == buttonNormal && ! getToggleState())
           || (fillWhenOver && getState() == buttonOver) || (fillWhenDown && (isDown() || getToggleState()));
}
} // namespace Orvek_JUCE
