#include "TextButton.h"

namespace Orvek_JUCE
{
TextButton::TextButton (const juce::String& buttonText, float bodyInset)
    : juce::TextButton (buttonText),
      inset (bodyInset)
{}

void TextButton::setColours (const juce::Colour& button, const juce::Colour& buttonOn, const juce::Colour& textOn,
                             const juce::Colour& textOff)
{
    setColour (fillColourId, button);
    setColour (fillOnColourId, buttonOn);
    setColour (textOnColourId, textOn);
    setColour (textOffColourId, textOff);

    // The look-and-feel draws the text, and knows only JUCE's own ids.
    setColour (juce::TextButton::buttonColourId, button);
    setColour (juce::TextButton::buttonOnColourId, buttonOn);
    setColour (juce::TextButton::textColourOnId, textOn);
    setColour (juce::TextButton::textColourOffId, textOff);
}

void TextButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto body = getLocalBounds().toFloat().reduced (inset);
    const auto shape = createBodyShape (body);
    const auto fill = findColour (getToggleState() || isDown() ? fillOnColourId : fillColourId);

    g.setColour (shouldDrawButtonAsHighlighted ? fill.contrasting (0.05f) : fill);
    g.fillPath (shape);

    g.setColour (findColour (outlineColourId));
    g.strokePath (shape, juce::PathStrokeType (body.getHeight() / outlineThicknessDivisor));

    getLookAndFeel().drawButtonText (g, *this, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
}

juce::Path TextButton::createBodyShape (juce::Rectangle<float> body) const
{
    constexpr auto minCornerSize = 6.0f;
    const auto cornerSize = juce::jmax (minCornerSize, 0.5f * cornerSizeRatio * body.getHeight());
    const auto isRounded = [this] (int edges) { return (getConnectedEdgeFlags() & edges) == 0; };

    juce::Path shape;
    shape.addRoundedRectangle (
        body.getX(), body.getY(), body.getWidth(), body.getHeight(), cornerSize, cornerSize,
        isRounded (ConnectedOnTop | ConnectedOnLeft), isRounded (ConnectedOnTop | ConnectedOnRight),
        isRounded (ConnectedOnBottom | ConnectedOnLeft), isRounded (ConnectedOnBottom | ConnectedOnRight));
    return shape;
}
} // namespace Orvek_JUCE
