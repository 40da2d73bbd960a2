/*
 * Converts drawing units to fractions of the parent, and sets up film-strip knobs.
 */
#include "PedalControls.h"

namespace pedalControls
{
void place (juce::Component& control, float x, float y, float size)
{
    // In a parent 520 wide, an x of 382 becomes 382 / 1035 of it, about 192.
    control.setBoundsRelative (x / designWidth, y / designHeight, size / designWidth, size / designHeight);
}

void setUpKnob (juce::Slider& knob, Orvek_JUCE::FilmStrip& filmStrip, juce::Image& image)
{
    constexpr int framesPerColumn = 10;
    const auto frameSize = image.getHeight() / framesPerColumn;
    filmStrip.set_filmstrip (&image, frameSize, frameSize);

    knob.setRange (0.0, 1.0, 0.0);
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    knob.setLookAndFeel (&filmStrip);
}
} // namespace pedalControls
