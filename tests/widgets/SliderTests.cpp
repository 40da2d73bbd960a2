/*
 * Checks how the slider look-and-feel draws dials, linear sliders, captions and value bubbles. The
 * fixture gives each part a colour of its own, and its helpers call the drawing methods directly
 * with a chosen position, so no mouse or value range is involved. Tests then read single pixels,
 * measure the bounds of one colour, or compare with a picture drawn by hand. The options are plain
 * fields of the look-and-feel that stay set until changed, so later checks in a test build on
 * earlier ones.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;
using namespace test;

namespace
{
constexpr auto pi = juce::MathConstants<float>::pi;
const juce::Colour yellow { 0xffffff00 };

struct SliderLook : testing::Test
{
    SliderLook()
    {
        // Red marks the part of a track that the value has not reached, green the part it has. On
        // a dial it is therefore the outline colour that paints the value arc.
        for (const auto id : { juce::Slider::rotarySliderFillColourId, juce::Slider::backgroundColourId })
            slider.setColour (id, red);

        for (const auto id : { juce::Slider::rotarySliderOutlineColourId, juce::Slider::trackColourId })
            slider.setColour (id, green);

        slider.setColour (juce::Slider::thumbColourId, blue);
        look.setColour (Slider_LookAndFeel::knobColourId, yellow);
        look.setColour (Slider_LookAndFeel::knobOutlineColourId, juce::Colours::white);
    }

    /** A dial that turns from nine o'clock over the top to three o'clock. */
    juce::Image drawDial (float position, int width = 100)
    {
        slider.setSize (width, 240);
        return draw (240, 240,
                     [&] (auto& g)
                     { look.drawRotarySlider (g, 0, 0, width, 240, position, 1.5f * pi, 2.5f * pi, slider); });
    }

    /** A slider 200 long and 96 across, whose track is 6 wide and whose range pointers stand at 40 and 160. */
    juce::Image drawLinear (juce::Slider::SliderStyle style, float position)
    {
        slider.setSliderStyle (style);
        // isHorizontal depends on the style, so the style has to be set first.
        const auto width = slider.isHorizontal() ? 200 : 96, height = slider.isHorizontal() ? 96 : 200;
        slider.setSize (width, height);

        return draw (width, height,
                     [&] (auto& g)
                     { look.drawLinearSlider (g, 0, 0, width, height, position, 40.0f, 160.0f, style, slider); });
    }

    Slider_LookAndFeel look;
    juce::Slider slider { "MIX" };
};

/** The colours of a dial 100 wide, half way through each quarter of its travel. */
std::vector<juce::Colour> arcColours (const juce::Image& dial)
{
    // The first point is 22.5 degrees into the half turn: 50 - 38.475 * cos (22.5°) = 14.5 across
    // and 50 - 38.475 * sin (22.5°) = 35.3 down. The others mirror it.
    return { dial.getPixelAt (14, 35), dial.getPixelAt (35, 14), dial.getPixelAt (64, 14), dial.getPixelAt (85, 35) };
}
} // namespace

TEST_F (SliderLook, TheArcFollowsTheWidthAndItsLineIsCapped)
{
    // The arc's outer edge stays at 40.5 percent of the width: 38.475 + 4.05 / 2 = 40.5 and 77 + 8
    // / 2 = 81. At 200 the line would be 8.1 wide, but it is capped at 8 and the radius makes up
    // the difference.
    const struct
    {
        int width;
        float radius, lineWidth;
    } cases[] { { 100, 38.475f, 4.05f }, { 200, 77.0f, 8.0f } };

    for (const auto& c : cases)
    {
        const auto expected =
            draw (240, 240,
                  [&] (auto& g)
                  {
                      const auto centre = (float) c.width / 2.0f;
                      juce::Path arc;
                      arc.addCentredArc (centre, centre, c.radius, c.radius, 0.0f, 1.5f * pi, 2.5f * pi, true);
                      g.setColour (red);
                      g.strokePath (arc, { c.lineWidth, juce::PathStrokeType::curved, juce::PathStrokeType::square });
                  });

        EXPECT_TRUE (looksLike (drawDial (0.0f, c.width), expected, edgeTolerance)) << c.width;
    }
}

TEST_F (SliderLook, TheValueArcGrowsFromTheStartOrFromTheMiddle)
{
    EXPECT_EQ (arcColours (drawDial (0.75f)), (std::vector { green, green, green, red }));

    look.bipolar = true;
    // The middle is at 0.5, so 0.75 fills only the third quarter and 0.25 only the second. At 0.5
    // there is nothing to fill.
    EXPECT_EQ (arcColours (drawDial (0.75f)), (std::vector { red, red, green, red }));
    EXPECT_EQ (arcColours (drawDial (0.25f)), (std::vector { red, green, red, red }));
    EXPECT_TRUE (boundsOf (green, drawDial (0.5f)).isEmpty());

    slider.setEnabled (false);
    // A disabled dial loses its value arc: the third quarter, green before, is now the same dimmed
    // colour as the rest.
    EXPECT_EQ (arcColours (drawDial (0.75f)), std::vector (4, dimmed (red)));
}

TEST_F (SliderLook, TheGradientTakesTheSlidersColoursOrItsOwn)
{
    look.useGradient = true;
    // At 1.0 the value arc covers the whole travel, so all four points lie on the gradient.
    auto colours = arcColours (drawDial (1.0f));
    EXPECT_GT (colours.front().getGreen(), 235);
    EXPECT_GT (colours.back().getRed(), 235);

    const auto track = drawLinear (juce::Slider::LinearVertical, 50.0f);
    // The filled part runs from the bottom at 200 up to 50; these two pixels lie just inside its
    // ends.
    EXPECT_GT (track.getPixelAt (48, 197).getRed(), 235);
    EXPECT_GT (track.getPixelAt (48, 52).getGreen(), 235);

    look.gradientColoursFromSlider = false;
    look.gradientStartColour = look.gradientEndColour = blue;
    // Two stops of the same colour keep everything between them plain green, so the second point
    // can be compared exactly while the ends only come close to blue.
    look.gradientStops.add (std::pair (0.3, green), std::pair (0.7, green));
    colours = arcColours (drawDial (1.0f));
    EXPECT_GT (colours.front().getBlue(), 200);
    EXPECT_EQ (colours[1], green);
    EXPECT_GT (colours.back().getBlue(), 200);
}

TEST_F (SliderLook, TheKnobReplacesTheDotAndPointsAtTheValue)
{
    look.drawThumb = true;
    // The arc's outer edge is at y = 50 - 40.5 = 9.5, so only the dot can colour a pixel at 8.
    EXPECT_EQ (drawDial (0.5f).getPixelAt (50, 8), green);

    look.drawKnob = true;
    const auto dial = drawDial (0.5f);
    // drawThumb is still on, yet the knob takes the dot's place.
    EXPECT_EQ (dial.getPixelAt (50, 8), clear);
    EXPECT_EQ (boundsOf (yellow, dial).getWidth(), 56);
    EXPECT_EQ (boundsOf (blue, dial), juce::Rectangle (49, 21, 2, 20));
    // The pointer reaches from 9 to 29 pixels off the centre, at 21 to 41 when it points up and at
    // 59 to 79 when it points right.
    EXPECT_EQ (boundsOf (blue, drawDial (1.0f)), juce::Rectangle (59, 49, 20, 2));
}

TEST_F (SliderLook, TheCaptionNeedsAKnobOrADotAndTakesItsColour)
{
    // The arc ends near y = 50 and the knob reaches to about 78, so the caption is alone in this
    // strip.
    const juce::Rectangle belowDial (0, 90, 100, 40);
    const auto drawnCaption = [&] { return drawDial (0.5f).getClippedImage (belowDial); };
    const auto captionIn = [&] (juce::Colour colour)
    {
        return draw (100, 40,
                     [&] (auto& g)
                     {
                         g.setColour (colour);
                         g.drawFittedText ("MIX", 5, 4, 90, 21, juce::Justification::centred, 1);
                     });
    };

    look.drawCaption = true;
    EXPECT_TRUE (isBlank (drawnCaption()));

    look.drawThumb = true;
    EXPECT_TRUE (looksLike (drawnCaption(), captionIn (green), edgeTolerance));

    look.drawKnob = true;
    EXPECT_TRUE (looksLike (drawnCaption(), captionIn (blue), edgeTolerance));
}

TEST_F (SliderLook, LinearSlidersFillFromTheirOriginToTheValue)
{
    // At position 70 a horizontal track is filled from 0 to 72, its left end being cut off by the
    // picture's edge. A bipolar one starts from the middle at 100 and covers 68 to 102. Two-value
    // sliders fill between the pointers at 40 and 160 and ignore the position; the three-value one
    // fills from the lower pointer to the position. Bars have square ends, so nothing is added.
    const struct
    {
        juce::Slider::SliderStyle style;
        bool bipolar;
        juce::Rectangle<int> filled; // a track's round ends add two solid pixels each
    } cases[] {
        { juce::Slider::LinearHorizontal, false, { 0, 45, 72, 6 } },
        { juce::Slider::LinearHorizontal, true, { 68, 45, 34, 6 } },
        { juce::Slider::LinearVertical, false, { 45, 68, 6, 132 } },
        { juce::Slider::TwoValueHorizontal, false, { 38, 45, 124, 6 } },
        { juce::Slider::ThreeValueVertical, false, { 45, 38, 6, 34 } },
        { juce::Slider::LinearBar, false, { 0, 1, 70, 94 } },
        { juce::Slider::LinearBar, true, { 70, 1, 30, 94 } },
        { juce::Slider::LinearBarVertical, false, { 1, 70, 94, 130 } },
    };

    // The range pointers are drawn whatever the options say and would cover part of the green.
    slider.setColour (juce::Slider::thumbColourId, clear);

    for (const auto& c : cases)
    {
        look.bipolar = c.bipolar;
        EXPECT_EQ (boundsOf (green, drawLinear (c.style, 70.0f)), c.filled) << "case " << &c - cases;
    }
}

TEST_F (SliderLook, TheThumbIsOptionalAndRangePointersAreNot)
{
    EXPECT_TRUE (boundsOf (blue, drawLinear (juce::Slider::LinearHorizontal, 70.0f)).isEmpty());
    // Each pointer reaches 6 pixels past its position, so the two span 40 - 6 = 34 to 160 + 6 =
    // 166.
    EXPECT_EQ (boundsOf (blue, drawLinear (juce::Slider::TwoValueVertical, 70.0f)), juce::Rectangle (36, 34, 24, 132));

    look.drawThumb = true;
    EXPECT_EQ (boundsOf (blue, drawLinear (juce::Slider::LinearHorizontal, 70.0f)), juce::Rectangle (65, 43, 10, 10));

    const auto twoValues = drawLinear (juce::Slider::TwoValueHorizontal, 70.0f);
    // A two-value slider gets no dot at the position, even with drawThumb on.
    EXPECT_EQ (twoValues.getPixelAt (70, 48), green);
    EXPECT_EQ (boundsOf (blue, twoValues), juce::Rectangle (34, 36, 132, 24));
}

TEST (ValueBubble, IsAFramedRectangleWithoutAnArrow)
{
    struct Bubble : juce::BubbleComponent
    {
        void getContentSize (int&, int&) override {}
        void paintContent (juce::Graphics&, int, int) override {}
    } bubble;

    bubble.setColour (juce::BubbleComponent::backgroundColourId, red);
    bubble.setColour (juce::BubbleComponent::outlineColourId, green);

    auto expected = plainImage (40, 40, clear);
    expected.clear ({ 5, 5, 30, 20 }, green);
    expected.clear ({ 6, 6, 28, 18 }, red);

    GradientsSlider_LookAndFeel sliderLook;
    FilmStrip filmStrip;

    for (auto* look : std::initializer_list<juce::LookAndFeel*> { &sliderLook, &filmStrip })
        EXPECT_TRUE (looksLike (draw (40, 40,
                                      [&] (auto& g) {
                                          // The tip at y = 38 lies below the body, which ends at
                                          // 25, so an arrow would show up in the comparison.
                                          look->drawBubble (g, bubble, { 20, 38 }, { 5, 5, 30, 20 });
                                      }),
                                expected));
}
