#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** A push button with a rounded body and an outline, both in proportion to its height. */
class TextButton : public juce::TextButton
{
public:
    /** They have no defaults: call setColours() and set outlineColourId before the button is shown. */
    enum ColourIds
    {
        fillColourId = 0x4400300,
        fillOnColourId = 0x4400301, /**< While held down or toggled on. */
        textOnColourId = 0x4400302,
        textOffColourId = 0x4400303,
        outlineColourId = 0x4400304
    };

    explicit TextButton (const juce::String& buttonText, float bodyInset = 1.0f);

    void setColours (const juce::Colour& button, const juce::Colour& buttonOn, const juce::Colour& textOn,
                     const juce::Colour& textOff);

    /** The outline is as thick as the body's height divided by this. */
    float outlineThicknessDivisor = 20.0f;

    /** The corner size as a share of half the body's height; never less than 6 pixels. */
    float cornerSizeRatio = 1.0f;

    /** The margin around the body, in pixels. */
    float inset;

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Path createBodyShape (juce::Rectangle<float> body) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextButton)
};
} // namespace Orvek_JUCE
