#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE::helper_functions
{
/** Light text with nothing behind it, as the captions on our dark panels have it. */
inline void setCaptionColours (juce::Label& label, juce::Colour outline = juce::Colours::transparentBlack)
{
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::textColourId, juce::Colours::whitesmoke);
    label.setColour (juce::Label::textWhenEditingColourId, juce::Colours::whitesmoke);
    label.setColour (juce::Label::outlineColourId, outline);
    label.setColour (juce::Label::outlineWhenEditingColourId, outline);
}
} // namespace Orvek_JUCE::helper_functions
