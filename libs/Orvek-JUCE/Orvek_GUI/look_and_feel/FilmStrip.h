#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** Draws a slider as one of the 151 frames of a strip of pictures.

    Painting never resamples: a frame starts at the slider's origin and keeps its own size, so the
    owner calls rescale() to make the frames fit. */
class FilmStrip : public juce::LookAndFeel_V4
{
public:
    enum class Orientation
    {
        vertical,   /**< One column, from top to bottom. */
        horizontal, /**< One row, from left to right. */
        grid        /**< Down each column, then on to the next. */
    };

    /** Takes a strip whose frames have this size, and shows it unscaled. The image is not owned and
        must stay where it is for as long as rescale() may be called. The last argument is ignored.

        With a null image, or one smaller than a frame, nothing is drawn. */
    void set_filmstrip (juce::Image* image, int newFrameWidth, int newFrameHeight, int = numFrames);

    /** Shows the frames at this multiple of their own size, rounded down; a scale that would leave
        nothing of them is ignored.

        It resamples only for a new image or a new size, and never at a scale of 1, so every layout
        may call both this and set_filmstrip(). */
    void rescale (float scale);

    void drawBubble (juce::Graphics&, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    /** Reads the strip as a vertical one, whatever the orientation. */
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    /** The strip that frames are copied from, at the current scale. */
    const juce::Image& getStripImage() const { return stripImage; }

    static constexpr int numFrames = 151;

    /** Set it before set_filmstrip(). */
    Orientation orientation = Orientation::grid;

private:
    juce::Image resampleFrames() const;
    void drawFrame (juce::Graphics&, const juce::Slider&, Orientation) const;

    juce::Image* sourceImage = nullptr;
    int frameWidth = 0, frameHeight = 0;
    int rows = 0, columns = 0;

    juce::Image stripImage;
    int drawFrameWidth = 0, drawFrameHeight = 0;

    /** The last result of resampleFrames() and what it was made from. */
    struct
    {
        juce::Image source, result;
        juce::Point<int> frameSize;
    } resampled;
};
} // namespace Orvek_JUCE
