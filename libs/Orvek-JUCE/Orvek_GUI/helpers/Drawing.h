#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE::helper_functions
{
/** The colour as it is, or at half opacity while the component or one of its parents is disabled. */
inline juce::Colour dimmedIfDisabled (juce::Colour colour, const juce::Component& component)
{
    return component.isEnabled() ? colour : colour.withAlpha (0.5f);
}

/** A slider's value bubble as a framed rectangle, with no arrow and no rounded corners. */
inline void drawPlainBubble (juce::Graphics& g, const juce::BubbleComponent& bubble, juce::Rectangle<float> body)
{
    g.setColour (bubble.findColour (juce::BubbleComponent::backgroundColourId));
    g.fillRect (body);
    g.setColour (bubble.findColour (juce::BubbleComponent::outlineColourId));
    g.drawRect (body, 1.0f);
}
} // namespace Orvek_JUCE::helper_functions
