#pragma once

#include "ImageButton.h"

namespace Orvek_JUCE
{
/** A foot switch. Like a real one it looks pressed only while it is held, whatever its toggle state. */
class ImageFootSwitchButton : public ImageButton
{
public:
    using ImageButton::ImageButton;
    using ImageButton::set_Images;

    /** `on` is the pressed picture and `off` the released one. */
    void set_Images (juce::Image* on, juce::Image* off) override { ImageButton::set_Images (off, on); }

protected:
    void paintButton (juce::Graphics& g, bool, bool) override { drawPicture (g, isDown() ? buttonDown : buttonNormal); }
};
} // namespace Orvek_JUCE
