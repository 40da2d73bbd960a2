#pragma once

#include "../helpers/RescaledImage.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** A button whose pictures are fitted into it, centred, with their proportions kept. Its whole area
    takes clicks. A picture is resampled when its size on the screen changes, not at every paint.

    The setters share the images' pixels and do not keep the pointers, which must not be null. */
class ImageButton : public juce::ImageButton
{
public:
    using juce::ImageButton::ImageButton;

    virtual void set_Images (juce::Image* normal, juce::Image* down, juce::Image* over);
    virtual void set_Images (juce::Image* normal, juce::Image* down);
    virtual void set_Images (juce::Image* image);

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** Draws the picture of a state. A missing one falls back from down to over to normal. */
    void drawPicture (juce::Graphics&, ButtonState);

private:
    // Its opacities and overlays would have no effect here.
    using juce::ImageButton::setImages;

    std::array<RescaledImage, 3> picturesByState;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageButton)
};
} // namespace Orvek_JUCE
