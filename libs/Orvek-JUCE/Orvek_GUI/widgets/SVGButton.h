#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** A button that shows the outline of an SVG icon in one colour, filled or stroked according to its
    state. While disabled it is dark grey. */
class SVGButton : public juce::Button
{
public:
    /** The owner sets these on the button. */
    enum ColourIds
    {
        normalColourId = 0x4400200,
        overColourId = 0x4400201, /**< Only with useHoverColour. */
        downColourId = 0x4400202  /**< While held down or toggled on. */
    };

    /** In a state whose flag is off, the icon is stroked. "Down" includes being toggled on. */
    explicit SVGButton (const juce::String& name, bool shouldFillWhenNormal = true, bool shouldFillWhenOver = true,
                        bool shouldFillWhenDown = true, bool shouldUseHoverColour = false);

    /** Takes the outline of the document's shapes, ignoring their colours, and shows it in this share
        of the button. A text that is not an SVG document changes nothing. Does not repaint. */
    void setSVG (const juce::String& svgText, float scale);

    /** Sets the three colours at once. */
    void setColours (juce::Colour normal, juce::Colour over, juce::Colour down);

    /** The line width of a stroked icon; 0 or less counts as 1. */
    float strokeThickness = 1.0f;

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Colour getIconColour (bool drawAsHighlighted, bool drawAsDown) const;
    bool isIconFilled() const;

    juce::Path iconPath;
    float iconScale = 1.0f;
    const bool fillWhenNormal, fillWhenOver, fillWhenDown, useHoverColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SVGButton)
};
} // namespace Orvek_JUCE
