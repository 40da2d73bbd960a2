/*
 * Checks the shape and the colours of an arrow button whose angle and direction are template
 * arguments. The first test rebuilds the expected chevron from three points and compares whole
 * pictures, for both directions, two angles and an odd height. The second reads one pixel near the
 * tip in each state.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;
using namespace test;
using helper_functions::Direction;

TEST (TriangleArrowButton, DrawsItsChevronOnWholePixels)
{
    TriangleArrowButton<45, Direction::right> next ("Next");
    TriangleArrowButton<45, Direction::left> previous ("Prev");
    TriangleArrowButton<50, Direction::right> sharp ("Sharp");

    // A height of 20 * 0.8 = 16 runs from 2 to 18. At 45 degrees the tip lies 16 / 2 = 8 further
    // along, and (20 - 8) / 2 = 6 centres the shape. At 50 degrees the depth is 8 * tan (50°) =
    // 9.534, and the start of 5.23 is rounded to 5. At 21 high, 16.8 is rounded to 17.
    const struct
    {
        TriangleShapeButton& button;
        int height;
        juce::Point<float> start, tip, end;
    } cases[] {
        { next, 20, { 6, 2 }, { 14, 10 }, { 6, 18 } },
        { previous, 20, { 14, 2 }, { 6, 10 }, { 14, 18 } },
        { sharp, 20, { 5, 2 }, { 14.534029f, 10 }, { 5, 18 } },
        { next, 21, { 6, 2 }, { 14.5f, 10.5f }, { 6, 19 } },
    };

    for (const auto& c : cases)
    {
        c.button.heightRatio = 0.8f;
        c.button.setColour (TriangleShapeButton::normalColourId, red);
        c.button.setSize (20, c.height);

        const auto expected = draw (20, c.height,
                                    [&] (auto& g)
                                    {
                                        juce::Path chevron;
                                        chevron.startNewSubPath (c.start);
                                        chevron.lineTo (c.tip);
                                        chevron.lineTo (c.end);
                                        g.setColour (red);
                                        g.strokePath (chevron, juce::PathStrokeType ((c.end.y - c.start.y) / 15.0f));
                                    });

        EXPECT_TRUE (looksLike (render (c.button), expected, edgeTolerance)) << "case " << &c - cases;
    }
}

TEST (TriangleArrowButton, ColourFollowsItsState)
{
    TriangleArrowButton<45, Direction::right> button ("Next");
    button.setColour (TriangleShapeButton::normalColourId, red);
    button.setColour (TriangleShapeButton::overColourId, green);
    button.setColour (TriangleShapeButton::downColourId, blue);
    button.setSize (100, 100);

    const auto colourAtTip = [&] (juce::Button::ButtonState state)
    {
        button.setState (state);
        return render (button).getPixelAt (71, 49);
    };

    EXPECT_EQ (colourAtTip (juce::Button::buttonOver), green);
    EXPECT_EQ (colourAtTip (juce::Button::buttonDown), blue);
    // The state at rest comes last, so the colour also has to return after hovering and pressing.
    EXPECT_EQ (colourAtTip (juce::Button::buttonNormal), red);

    button.setEnabled (false);
    EXPECT_EQ (colourAtTip (juce::Button::buttonNormal), dimmed (red));
}
