#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** A caption: it cannot be edited, and clicks pass through it. Its text is its name too. */
class LabelNoEditable : public juce::Label
{
public:
    LabelNoEditable (const juce::String& text, juce::Justification textJustification) : juce::Label (text, text)
    {
        setJustificationType (textJustification);
        setEditable (false, false, false);
        setInterceptsMouseClicks (false, false);
    }
};
} // namespace Orvek_JUCE
