#include "BlurredComponent.h"

namespace Orvek_JUCE
{
namespace
{
juce::ColourGradient createGradient (juce::Line<int> line, juce::Colour start, juce::Colour middle, juce::Colour end)
{
    juce::ColourGradient gradient (start, line.getStart().toFloat(), end, line.getEnd().toFloat(), false);
    gradient.addColour (0.5, middle);
    return gradient;
}

void strokeEdge (juce::Graphics& g, juce::Point<float> start, juce::Point<float> end,
                 const juce::ColourGradient& gradient, float thickness)
{
    juce::Path edge;
    edge.startNewSubPath (start);
    edge.lineTo (end);

    g.setGradientFill (gradient);
    g.strokePath (edge, juce::PathStrokeType (thickness));
}
} // namespace

void BlurredComponent::captureAreaOf (const juce::Component& panel)
{
    if (auto* parent = panel.getParentComponent())
        blur.update (parent->createComponentSnapshot (panel.getBounds(), true, 1.0f));
}

void BlurredComponent::setGradients (int width, int height)
{
    const auto clear = juce::Colours::transparentBlack;
    const auto dark = juce::Colours::black.withAlpha ((juce::uint8) 0xb2);
    const auto light = [] (juce::uint8 alpha) { return juce::Colours::whitesmoke.withAlpha (alpha); };
    const auto grey = [] (juce::uint8 alpha) { return juce::Colours::dimgrey.withAlpha (alpha); };

    shade = createGradient ({ width / 2, 0, width / 2, height }, dark, clear, dark);
    topHighlight = createGradient ({ width / 6, 0, width, 0 }, clear, light (0x80), light (0x4c));
    bottomShadow = createGradient ({ 0, height, width / 2, height }, grey (0xcc), grey (0x99), clear);
}

void BlurredComponent::paint (juce::Graphics& g)
{
    g.drawImageAt (blur.getBlurredImage(), 0, 0);
    g.fillAll (findColour (overlayColourId));

    // JUCE cannot fill with a gradient that has no colours yet.
    if (shade.getNumColours() == 0)
        return;

    const auto bounds = getLocalBounds().toFloat();
    g.setGradientFill (shade);
    g.fillRect (getLocalBounds());
    strokeEdge (g, bounds.getTopLeft(), bounds.getTopRight(), topHighlight, 1.5f);
    strokeEdge (g, bounds.getBottomLeft(), bounds.getBottomRight(), bottomShadow, 1.0f);
}
} // namespace Orvek_JUCE
