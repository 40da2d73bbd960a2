/*
 * Checks the shape, colours and joined edges of a text button. The fixture builds a button of 100
 * by 30 with distinct colours for fill, text and outline; each test changes a few fields or
 * states, renders it again and looks at the result. The outline and the corners scale with the
 * height of the body, which is the button less a margin on every side.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;
using namespace test;

namespace
{
struct TextButtons : testing::Test
{
    TextButtons()
    {
        // In order: the fill at rest, the fill when pressed or toggled, the text when toggled, and
        // the text otherwise.
        button.setColours (red, green, juce::Colours::yellow, juce::Colours::cyan);
        button.setColour (TextButton::outlineColourId, blue);
        button.setSize (100, 30);
    }

    TextButton button { "", 0.8f };
};
} // namespace

TEST_F (TextButtons, BodyAndOutlineFollowTheHeight)
{
    const struct
    {
        // The body is 30 - 2 * 0.8 = 28.4 high. A ratio of 1 gives corners of 28.4 / 2 = 14.2,
        // while 0.3 would give 4.26 and is raised to 6. The outline is 28.4 / 40 = 0.71 or 28.4 /
        // 20 = 1.42 thick.
        float cornerSizeRatio, divisor, cornerSize, thickness;
    } cases[] { { 1.0f, 40.0f, 14.2f, 0.71f }, { 0.5f, 20.0f, 7.1f, 1.42f }, { 0.3f, 20.0f, 6.0f, 1.42f } };

    for (const auto& c : cases)
    {
        button.cornerSizeRatio = c.cornerSizeRatio;
        button.outlineThicknessDivisor = c.divisor;

        const auto expected = draw (100, 30,
                                    [&] (auto& g)
                                    {
                                        const juce::Rectangle body (0.8f, 0.8f, 98.4f, 28.4f);
                                        g.setColour (red);
                                        g.fillRoundedRectangle (body, c.cornerSize);
                                        g.setColour (blue);
                                        g.drawRoundedRectangle (body, c.cornerSize, c.thickness);
                                    });

        EXPECT_TRUE (looksLike (render (button), expected, edgeTolerance)) << c.cornerSizeRatio;
    }
}

TEST_F (TextButtons, FillAndTextFollowTheState)
{
    const struct
    {
        juce::Button::ButtonState state;
        bool toggled;
        juce::Colour fill, text;
    } cases[] {
        { juce::Button::buttonNormal, false, red, juce::Colours::cyan },
        { juce::Button::buttonOver, false, red.contrasting (0.05f), juce::Colours::cyan },
        { juce::Button::buttonDown, false, green.contrasting (0.05f), juce::Colours::cyan },
        { juce::Button::buttonNormal, true, green, juce::Colours::yellow },
    };

    button.setButtonText ("H");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        button.setToggleState (c.toggled, juce::dontSendNotification);
        button.setState (c.state);

        EXPECT_EQ (render (button).getPixelAt (15, 15), c.fill);
        // Drawn at four times the size, the letter's strokes are wide enough to hold pixels of the
        // pure text colour.
        EXPECT_FALSE (boundsOf (c.text, render (button, 4.0f)).isEmpty());
    }
}

TEST_F (TextButtons, CornersOnAConnectedEdgeAreSharp)
{
    // The flags stand for top left, top right, bottom left and bottom right, and are true where
    // the corner must be sharp.
    const std::pair<int, std::array<bool, 4>> cases[] {
        { juce::Button::ConnectedOnLeft, { true, false, true, false } },
        { juce::Button::ConnectedOnRight, { false, true, false, true } },
        { juce::Button::ConnectedOnTop, { true, true, false, false } },
        { juce::Button::ConnectedOnBottom, { false, false, true, true } },
    };

    for (const auto& [edge, expected] : cases)
    {
        button.setConnectedEdges (edge);
        // These pixels are just inside the body's corners, so they are plain red only if the
        // corner is not rounded off.
        const auto isSharp = [picture = render (button)] (int x, int y) { return picture.getPixelAt (x, y) == red; };

        EXPECT_EQ ((std::array { isSharp (2, 2), isSharp (97, 2), isSharp (2, 27), isSharp (97, 27) }), expected);
    }
}
