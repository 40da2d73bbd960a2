#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** Draws rotary sliders as an arc, linear ones as a thin track or a bar, and plain value bubbles.

    A rotary slider is laid out in a square as wide as the slider, with the caption below it. Its
    background arc takes the slider's rotarySliderFillColourId; the value arc and the dot take
    rotarySliderOutlineColourId, and the knob's pointer thumbColourId. */
class Slider_LookAndFeel : public virtual juce::LookAndFeel_V4
{
public:
    /** Set these on the look-and-feel; they are black otherwise. */
    enum ColourIds
    {
        knobColourId = 0x4410200,
        knobOutlineColourId = 0x4410201
    };

    Slider_LookAndFeel();

    void drawBubble (juce::Graphics&, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    /** Paints the value with a gradient in place of a plain colour. */
    bool useGradient = false;

    /** Makes every paint overwrite the gradient's end colours with the slider's own. */
    bool gradientColoursFromSlider = true;
    juce::Colour gradientStartColour, gradientEndColour;

    /** Further colours of the gradient, each at a position from 0 to 1. */
    juce::Array<std::pair<double, juce::Colour>> gradientStops;

    /** The value grows from the middle of the range. */
    bool bipolar = false;

    /** A linear slider's thumb, or a dot on the arc of a rotary slider that has no knob. */
    bool drawThumb = false;

    /** A body with a pointer inside a rotary slider's arc. */
    bool drawKnob = false;

    /** The slider's name below a rotary slider that has a knob or a dot. */
    bool drawCaption = false;

private:
    struct Dial;
    struct Track;

    void drawDialKnob (juce::Graphics&, const Dial&, float angle, const juce::Slider&) const;
    void drawBar (juce::Graphics&, const Track&, float sliderPos, const juce::Slider&) const;
    void drawRangePointers (juce::Graphics&, const Track&, float minSliderPos, float maxSliderPos, const juce::Slider&);

    void adoptSliderColours (juce::Colour start, juce::Colour end);
    void setValueFill (juce::Graphics&, juce::Colour plainColour, juce::Line<float> gradientLine) const;
};
} // namespace Orvek_JUCE
