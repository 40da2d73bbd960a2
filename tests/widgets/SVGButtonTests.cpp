/*
 * Checks how an icon button turns SVG text into a shape, fits it to its size, and colours, fills
 * or strokes it by state. setUp gives each button the same icon, colours and size, after which a
 * test changes one thing and renders. The bounds of a colour in the rendering show where the icon
 * landed, and single pixels show whether it is filled.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;
using namespace test;

namespace
{
// The path neither starts at the origin nor fills the view box, and has a colour of its own. The
// tests expect it to be fitted by its own outline and painted in the button's colour.
const juce::String squareIcon = R"(<svg viewBox="0 0 100 100"><path fill="yellow" d="M5 7h60v60h-60z"/></svg>)";
const juce::String wideIcon = R"(<svg viewBox="0 0 100 100"><path d="M5 7h60v30h-60z"/></svg>)";

/** Gives the button a square icon that covers 20 by 20 pixels at 10, 10. */
void setUp (SVGButton& button)
{
    button.setSVG (squareIcon, 0.5f);
    button.setColour (SVGButton::normalColourId, red);
    button.setColour (SVGButton::overColourId, green);
    button.setColour (SVGButton::downColourId, blue);
    button.setSize (41, 41);
}
} // namespace

TEST (SVGButton, FitsItsIconWithItsProportionsKept)
{
    SVGButton button ("icon");
    setUp (button);
    EXPECT_EQ (boundsOf (red, render (button)), juce::Rectangle (10, 10, 20, 20));

    button.setSVG (wideIcon, 0.5f);
    // The icon area is 20 by 20 at 10, 10. A shape twice as wide as high becomes 20 by 10 there,
    // centred at y = 10 + 5.
    EXPECT_EQ (boundsOf (red, render (button)), juce::Rectangle (10, 15, 20, 10));

    // An empty icon area on the way must not flatten the icon for good.
    button.setSize (1, 1);
    render (button);
    button.setSize (200, 40);
    // The area is now 100 by 20 at 50, 10. Height is the limit, so the icon is 40 by 20 and starts
    // at x = 50 + 30.
    EXPECT_EQ (boundsOf (red, render (button)), juce::Rectangle (80, 10, 40, 20));
}

TEST (SVGButton, KeepsItsIconWhenGivenAnythingButSvg)
{
    SVGButton button ("icon");
    setUp (button);

    for (const auto* text : { "", "<svg><path", "<html/>" })
    {
        // The ratio of 1.0 would enlarge the icon, so the unchanged bounds show that the ratio is
        // refused along with the text.
        button.setSVG (text, 1.0f);
        EXPECT_EQ (boundsOf (red, render (button)), juce::Rectangle (10, 10, 20, 20)) << text;
    }
}

TEST (SVGButton, ColourAndFillFollowItsState)
{
    // Of the three buttons that are hovered over below, only the one given the last flag takes the
    // over colour. Pressed or toggled, a button takes the down colour even while hovered over.
    SVGButton plain ("plain"), favourite ("favourite", false, false), hovering ("hovering", true, true, true, true),
        filledAtRest ("filledAtRest", true, false, false);

    const struct
    {
        SVGButton& button;
        juce::Button::ButtonState state;
        bool toggled;
        juce::Colour colour;
        bool filled;
    } cases[] {
        { plain, juce::Button::buttonNormal, false, red, true },
        { plain, juce::Button::buttonOver, false, red, true },
        { plain, juce::Button::buttonDown, false, blue, true },
        { favourite, juce::Button::buttonNormal, false, red, false },
        { favourite, juce::Button::buttonOver, false, red, false },
        { favourite, juce::Button::buttonDown, false, blue, true },
        { favourite, juce::Button::buttonOver, true, blue, true },
        { hovering, juce::Button::buttonOver, false, green, true },
        { hovering, juce::Button::buttonOver, true, blue, true },
        { filledAtRest, juce::Button::buttonNormal, true, blue, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        setUp (c.button);
        c.button.strokeThickness = 2.0f;
        c.button.setToggleState (c.toggled, juce::dontSendNotification);
        c.button.setState (c.state);

        const auto picture = render (c.button);
        // This pixel lies on the icon's left edge, which a stroke 2 wide covers as well as a fill
        // does. The next one is in the middle, which only a fill reaches.
        EXPECT_EQ (picture.getPixelAt (10, 20), c.colour);
        EXPECT_EQ (picture.getPixelAt (20, 20), c.filled ? c.colour : clear);
    }
}

TEST (SVGButton, IsGreyInADisabledParentAndNeverStrokedInvisibly)
{
    SVGButton button ("icon", false, false, false);
    setUp (button);
    button.strokeThickness = 0.0f;
    button.setToggleState (true, juce::dontSendNotification);

    juce::Component parent;
    parent.addAndMakeVisible (button);
    // The button itself stays enabled; it has to notice that its parent is not.
    parent.setEnabled (false);

    const auto expected = draw (41, 41,
                                [] (auto& g)
                                {
                                    g.setColour (juce::Colours::darkgrey);
                                    g.drawRect (9.5f, 9.5f, 21.0f, 21.0f, 1.0f);
                                });

    EXPECT_TRUE (looksLike (render (button), expected, edgeTolerance));
}
