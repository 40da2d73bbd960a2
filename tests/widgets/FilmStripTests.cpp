/*
 * Checks which frame of a strip FilmStrip shows for a slider's value, and how it resizes the
 * strip. setStrip() paints frames in known colours and hands them over, and showsFrame() renders
 * the slider and compares it with that one frame. A strip is set first and rescaled afterwards,
 * and the source is a member because FilmStrip receives a pointer to it.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;
using namespace test;

namespace
{
/** Neighbours differ widely, so that the least bleeding between them shows. */
juce::Colour colourOfFrame (int frame)
{
    // In a column the next frame flips green, and in a grid of 10 rows the frame to the right
    // flips blue. Frame 75 is 75, 255, 255, while 76 is 76, 0, 255 and 85 is 85, 255, 0.
    return { (juce::uint8) frame, (juce::uint8) (frame % 2 * 255), (juce::uint8) (frame / 10 % 2 * 255) };
}

struct FilmStrips : testing::Test
{
    FilmStrips()
    {
        slider.setLookAndFeel (&filmStrip);
        slider.setRange (0.0, 1.0);
        slider.setSize (20, 20);
    }

    /** Hands over a strip of plain frames that run down each column. */
    void setStrip (int columns, int rows, int frameWidth, int frameHeight)
    {
        source = plainImage (columns * frameWidth, rows * frameHeight, clear);

        for (int frame = 0; frame < FilmStrip::numFrames; ++frame)
            source.clear ({ frame / rows * frameWidth, frame % rows * frameHeight, frameWidth, frameHeight },
                          colourOfFrame (frame));

        filmStrip.set_filmstrip (&source, frameWidth, frameHeight);
    }

    juce::Image renderAt (double value)
    {
        slider.setValue (value, juce::dontSendNotification);
        return render (slider);
    }

    testing::AssertionResult showsFrame (double value, int frame, int frameWidth, int frameHeight)
    {
        // The frame belongs in the top left corner at its own size, and the rest of the slider
        // must stay clear.
        auto expected = plainImage (slider.getWidth(), slider.getHeight(), clear);
        expected.clear ({ frameWidth, frameHeight }, colourOfFrame (frame));

        // JUCE's renderer leaves the last column of a resampled picture 1 % transparent.
        return looksLike (renderAt (value), expected, 3);
    }

    juce::Image source;
    // Declared before the slider that uses it as its look, so that it is destroyed after the
    // slider.
    FilmStrip filmStrip;
    juce::Slider slider { juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox };
};
} // namespace

TEST_F (FilmStrips, PickTheFrameByTheValueWhateverTheSkewAndOrientation)
{
    const std::tuple<FilmStrip::Orientation, int, int> layouts[] { { FilmStrip::Orientation::grid, 16, 10 },
                                                                   { FilmStrip::Orientation::vertical, 1, 151 },
                                                                   { FilmStrip::Orientation::horizontal, 151, 1 } };
    // The frame is the value's linear share of 150, rounded up: -4.99 gives 0.15 and so frame 1,
    // and 4.934 gives 149.01 and so 150.
    const std::pair<double, int> frames[] { { -5.0, 0 }, { -4.99, 1 }, { 0.0, 75 }, { 4.934, 150 }, { 5.0, 150 } };

    slider.setRange (-5.0, 5.0);
    // With this skew the slider's own proportion is far from linear, so a frame picked by it would
    // be wrong.
    slider.setSkewFactor (0.3);

    for (const auto& [orientation, columns, rows] : layouts)
    {
        filmStrip.orientation = orientation;
        setStrip (columns, rows, 6, 4);

        for (const auto& [value, frame] : frames)
            EXPECT_TRUE (showsFrame (value, frame, 6, 4)) << value << " in " << columns << " columns";
    }
}

TEST_F (FilmStrips, ALinearSliderReadsOnlyTheFirstColumn)
{
    setStrip (16, 10, 6, 4);
    slider.setSliderStyle (juce::Slider::LinearHorizontal);

    // 0.017 * 150 = 2.55 gives frame 3, which is in the first column. Frame 75 would lie 300
    // pixels down a strip that is only 40 high.
    EXPECT_TRUE (showsFrame (0.017, 3, 6, 4));
    EXPECT_TRUE (isBlank (renderAt (0.5)));
}

TEST_F (FilmStrips, FramesStayInPlaceAndApartAtEveryWindowScale)
{
    setStrip (16, 10, 135, 135);
    // Larger than the largest frame, 270, so that anything drawn beyond a frame shows.
    slider.setSize (280, 280);

    // In single precision 60, 80, 120 and 160 % of 135 fall just short of a whole number.
    const int frameSizes[] { 67, 80, 94, 107, 121, 135, 148, 161, 175, 189, 202, 215, 229, 243, 256, 270 };
    // Runs along with the sizes, from 50 to 200. A frame's size is cut down to a whole number, as
    // from 67.5 to 67 at 50 %.
    auto percent = 50;

    for (const auto size : frameSizes)
    {
        SCOPED_TRACE (percent);
        filmStrip.rescale ((float) percent * 0.01f);
        // The strip is made of whole frames: at 50 % it is 16 * 67 = 1072 wide, not half of 2160.
        EXPECT_EQ (filmStrip.getStripImage().getBounds(), juce::Rectangle (16 * size, 10 * size));

        for (const auto& [value, frame] : { std::pair (0.0, 0), { 0.5, 75 }, { 0.99, 149 }, { 1.0, 150 } })
            EXPECT_TRUE (showsFrame (value, frame, size, size)) << "frame " << frame;

        percent += 10;
    }
}

TEST_F (FilmStrips, ResampleFromTheSourceAndOnlyWhenSomethingChanged)
{
    source = noiseImage (16 * 8, 10 * 8);

    const auto layOut = [&] (float scale)
    {
        filmStrip.set_filmstrip (&source, 8, 8);
        filmStrip.rescale (scale);
        return filmStrip.getStripImage();
    };

    // At full size the strip is the source itself, sharing its pixels, and not a copy.
    EXPECT_TRUE (layOut (1.0f) == source);

    const auto enlarged = layOut (2.0f);
    EXPECT_TRUE (layOut (2.0f) == enlarged);

    // Noise shrunk to half and enlarged again would lose its detail, so a match proves that the
    // strip is made from the source.
    filmStrip.rescale (0.5f);
    filmStrip.rescale (2.0f);
    EXPECT_TRUE (looksLike (filmStrip.getStripImage(), enlarged));

    // The pointer and the scale stay the same and only the picture behind them changes, so
    // comparing pointers would not be enough.
    source = plainImage (16 * 8, 10 * 8, blue);
    EXPECT_EQ (layOut (2.0f).getPixelAt (3, 3), blue);
}

TEST_F (FilmStrips, IgnoreAScaleThatLeavesNothing)
{
    setStrip (16, 10, 6, 4);
    filmStrip.rescale (2.0f);
    // A height of 4 * 0.2 = 0.8 is cut down to 0, so the 12 by 8 frames of the previous scale
    // stay.
    filmStrip.rescale (0.2f);

    EXPECT_TRUE (showsFrame (0.5, 75, 12, 8));
}

TEST_F (FilmStrips, DrawNothingWithoutAUsableStrip)
{
    filmStrip.rescale (2.0f);
    EXPECT_TRUE (isBlank (renderAt (0.5)));

    // First no picture at all, then one that is only 4 high and cannot hold a single frame of 8 by
    // 8.
    for (auto [image, frameSize] : { std::pair (juce::Image(), 0), { plainImage (16, 4, red), 8 } })
    {
        source = image;
        filmStrip.set_filmstrip (&source, frameSize, frameSize);
        filmStrip.rescale (2.0f);
        EXPECT_TRUE (isBlank (renderAt (0.0)));
    }
}
