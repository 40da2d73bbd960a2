#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** A centred, underlined link whose font does not follow the button's height. */
class HyperlinkButton : public juce::HyperlinkButton
{
public:
    HyperlinkButton (const juce::String& linkText, const juce::URL& linkUrl) : juce::HyperlinkButton (linkText, linkUrl)
    {
        setFont (linkFont, false, juce::Justification::horizontallyCentred);
    }

    /** After changing it, apply it again with setFont(). */
    juce::Font linkFont { withDefaultMetrics (juce::FontOptions (15.0f, juce::Font::underlined)) };
};
} // namespace Orvek_JUCE
