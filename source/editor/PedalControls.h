#pragma once

#include <Orvek_GUI.h>

/** What the two components that make up the pedal have in common. */
namespace pedalControls
{
/** The drawing from which the face was made. The controls are placed in its units. */
inline constexpr float designWidth = 1035.0f, designHeight = 1214.0f;

/** Places a control over a square of the drawing, which fills the control's parent. */
void place (juce::Component& control, float x, float y, float size);

/** Makes a knob that shows the frames of the strip and runs from 0 to 1 without steps.

    Attach the slider to its parameter first: this replaces the range that the attachment gives it.
    The image and the look-and-feel must outlive the knob. */
void setUpKnob (juce::Slider& knob, Orvek_JUCE::FilmStrip& filmStrip, juce::Image& image);
} // namespace pedalControls
