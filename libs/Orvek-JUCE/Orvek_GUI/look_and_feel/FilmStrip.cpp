/*
 * Shows a slider's value by copying one frame out of a strip of pictures. set_filmstrip() works
 * out how the strip divides into rows and columns, rescale() prepares a strip at the size wanted,
 * and painting picks a frame from the value and copies it pixel for pixel. The resampled strip is
 * cached together with what it was made from, so repeated layouts stay cheap.
 */
#include "FilmStrip.h"

#include "../helpers/Drawing.h"
#include "../helpers/Layout.h"

namespace Orvek_JUCE
{
void FilmStrip::set_filmstrip (juce::Image* image, int newFrameWidth, int newFrameHeight, int)
{
    sourceImage = image;
    stripImage = image != nullptr ? *image : juce::Image();
    // The drawn size goes back to the frame's own, so a scale set earlier has to be applied again
    // with rescale(). The cache is left alone, which makes that call cheap for the same image and
    // size.
    frameWidth = drawFrameWidth = newFrameWidth;
    frameHeight = drawFrameHeight = newFrameHeight;

    const auto framesIn = [] (int length, int frameLength) { return frameLength > 0 ? length / frameLength : 0; };
    rows = orientation == Orientation::horizontal ? 1 : framesIn (stripImage.getHeight(), frameHeight);
    columns = orientation == Orientation::vertical ? 1 : framesIn (stripImage.getWidth(), frameWidth);
}

void FilmStrip::rescale (float scale)
{
    // The size is truncated per frame, not per strip, so that frames begin on whole pixels. A 64
    // px frame at 0.7 becomes 44 px, and 151 of them in a column make 6644 px.
    const auto newFrameWidth = layout::fraction (frameWidth, scale);
    const auto newFrameHeight = layout::fraction (frameHeight, scale);
    const juce::Rectangle newStripBounds (columns * newFrameWidth, rows * newFrameHeight);

    // A null image has no rows or no columns, so it also leaves here, before sourceImage is
    // dereferenced.
    if (newStripBounds.isEmpty())
        return;

    // resampleFrames() reads these two, so they must be set before it is called below.
    drawFrameWidth = newFrameWidth;
    drawFrameHeight = newFrameHeight;

    if (drawFrameWidth == frameWidth && drawFrameHeight == frameHeight)
    {
        stripImage = *sourceImage;
        resampled = {};
        return;
    }

    const juce::Point frameSize (frameWidth, frameHeight);

    // Images compare by the pixel data they share, not by content. The frame size is checked as
    // well, since two ways of dividing a strip can give the same total size.
    if (resampled.source != *sourceImage || resampled.frameSize != frameSize
        || resampled.result.getBounds() != newStripBounds)
        resampled = { *sourceImage, resampleFrames(), frameSize };

    stripImage = resampled.result;
}

// Frame by frame: resampled as one picture, each frame's edges would blend with its neighbours'.
juce::Image FilmStrip::resampleFrames() const
{
    juce::Image strip (juce::Image::ARGB, columns * drawFrameWidth, rows * drawFrameHeight, true);
    juce::Graphics g (strip);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            g.drawImage (*sourceImage, column * drawFrameWidth, row * drawFrameHeight, drawFrameWidth, drawFrameHeight,
                         column * frameWidth, row * frameHeight, frameWidth, frameHeight);

    return strip;
}

void FilmStrip::drawBubble (juce::Graphics& g, juce::BubbleComponent& bubble, const juce::Point<float>&,
                            const juce::Rectangle<float>& body)
{
    helper_functions::drawPlainBubble (g, bubble, body);
}

void FilmStrip::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float, juce::Slider& slider)
{
    drawFrame (g, slider, orientation);
}

void FilmStrip::drawLinearSlider (juce::Graphics& g, int, int, int, int, float, float, float, juce::Slider::SliderStyle,
                                  juce::Slider& slider)
{
    drawFrame (g, slider, Orientation::vertical);
}

void FilmStrip::drawFrame (juce::Graphics& g, const juce::Slider& slider, Orientation frameOrder) const
{
    const auto range = slider.getRange();

    if (rows == 0 || columns == 0 || range.isEmpty())
        return;

    // From the value, not from the slider's position, so that a skewed range does not bend it.
    const auto proportion = (slider.getValue() - range.getStart()) / range.getLength();
    // Rounding up keeps frame 0 for the minimum itself: a proportion of 0.5 gives frame 75, and
    // 0.501 already gives 76.
    const auto frame = (int) std::ceil ((numFrames - 1) * proportion);

    // In a grid of 16 rows, frame 75 lies in column 4, row 11. With a single row the column is the
    // frame number; read as vertical, the column stays 0.
    const auto framesPerColumn = frameOrder == Orientation::vertical ? numFrames : rows;
    const auto column = frame / framesPerColumn;
    const auto row = frame % framesPerColumn;

    g.drawImage (stripImage, 0, 0, drawFrameWidth, drawFrameHeight, column * drawFrameWidth, row * drawFrameHeight,
                 drawFrameWidth, drawFrameHeight);
}
} // namespace Orvek_JUCE
