/*
 * Draws a button's picture as large as fits, centred and in proportion. The button state picks the
 * image, fitInto() finds its place, and a copy sized for the display is drawn there through the
 * look-and-feel.
 */
#include "ImageButton.h"

#include "../helpers/Layout.h"

namespace Orvek_JUCE
{
namespace
{
juce::Rectangle<int> fitInto (juce::Rectangle<int> area, const juce::Image& image)
{
    const auto imageRatio = (float) image.getHeight() / (float) image.getWidth();
    const auto areaRatio = (float) area.getHeight() / (float) area.getWidth();

    // A picture taller in shape than the area is limited by the height, any other by the width. In
    // a 60 by 60 area, 100 by 200 becomes 30 by 60, and 200 by 100 becomes 60 by 30.
    if (imageRatio > areaRatio)
        return area.withSizeKeepingCentre (juce::roundToInt ((float) area.getHeight() / imageRatio), area.getHeight());

    return area.withSizeKeepingCentre (area.getWidth(), layout::roundedFraction (area.getWidth(), imageRatio));
}
} // namespace

void ImageButton::set_Images (juce::Image* normal, juce::Image* down, juce::Image* over)
{
    const auto noOverlay = juce::Colours::transparentBlack;
    setImages (false, true, true, *normal, 1.0f, noOverlay, *over, 1.0f, noOverlay, *down, 1.0f, noOverlay, 0.0f);
}

void ImageButton::set_Images (juce::Image* normal, juce::Image* down)
{
    // JUCE falls back to the normal picture for an empty one.
    juce::Image none;
    ImageButton::set_Images (normal, down, &none);
}

void ImageButton::set_Images (juce::Image* image)
{
    juce::Image none;
    ImageButton::set_Images (image, &none, &none);
}

void ImageButton::paintButton (juce::Graphics& g, bool, bool)
{
    // A button that is toggled on shows its down picture, wherever the mouse is.
    drawPicture (g, getToggleState() ? buttonDown : getState());
}

void ImageButton::drawPicture (juce::Graphics& g, ButtonState state)
{
    const auto image = state == buttonDown ? getDownImage() : state == buttonOver ? getOverImage() : getNormalImage();

    // fitInto() divides by both widths, so neither may be zero.
    if (image.isNull() || getLocalBounds().isEmpty())
        return;

    const auto area = fitInto (getLocalBounds(), image);

    // Sized in the display's own pixels, or a high-density display would lose the picture's detail.
    const auto density = g.getInternalContext().getPhysicalPixelScaleFactor();
    // An area of 60 by 30 at density 2 needs a picture of 120 by 60 pixels.
    auto picture = picturesByState[state].get (image, layout::roundedFraction (area.getWidth(), density),
                                               layout::roundedFraction (area.getHeight(), density));

    if (picture.isValid())
        getLookAndFeel().drawImageButton (g, &picture, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                          juce::Colours::transparentBlack, 1.0f, *this);
}
} // namespace Orvek_JUCE
