#pragma once

#include "Slider_LookAndFeel.h"

namespace Orvek_JUCE
{
/** A Slider_LookAndFeel with its gradient switched on. */
class GradientsSlider_LookAndFeel : public Slider_LookAndFeel
{
public:
    GradientsSlider_LookAndFeel() { useGradient = true; }
};
} // namespace Orvek_JUCE
