/*
 * Checks which picture an image button shows in each state, that its scaling looks like that of
 * JUCE's own button, and that a scaled copy is kept between paints. The first tests put plainly
 * coloured pictures on a button, render it and read one pixel, so the colour tells which picture
 * was used. The later ones compare whole renderings, or catch the image on its way to the
 * look-and-feel.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;
using namespace test;

namespace
{
juce::Colour colourShown (juce::Button& button, juce::Button::ButtonState state, bool toggled = false)
{
    button.setSize (8, 8);
    button.setToggleState (toggled, juce::dontSendNotification);
    button.setState (state);
    return render (button).getPixelAt (4, 4);
}

struct ImageButtons : testing::Test
{
    juce::Image first = plainImage (4, 4, red), second = plainImage (4, 4, green), third = plainImage (4, 4, blue);
};
} // namespace

TEST_F (ImageButtons, ShowTheImageOfTheirStateOrFallBack)
{
    ImageButton button;
    EXPECT_EQ (colourShown (button, juce::Button::buttonNormal), clear);

    button.set_Images (&first, &second, &third);
    EXPECT_EQ (colourShown (button, juce::Button::buttonNormal), red);
    EXPECT_EQ (colourShown (button, juce::Button::buttonDown), green);
    EXPECT_EQ (colourShown (button, juce::Button::buttonOver), blue);
    // Being toggled outranks hovering, so the second picture wins over the third.
    EXPECT_EQ (colourShown (button, juce::Button::buttonOver, true), green);

    // Without a third picture hovering falls back to the first one; the blue picture set earlier
    // is not kept.
    button.set_Images (&first, &second);
    EXPECT_EQ (colourShown (button, juce::Button::buttonOver), red);
    EXPECT_EQ (colourShown (button, juce::Button::buttonDown), green);

    button.set_Images (&third);
    EXPECT_EQ (colourShown (button, juce::Button::buttonDown), blue);
}

TEST_F (ImageButtons, AFootSwitchLooksPressedOnlyWhileItIsHeld)
{
    ImageFootSwitchButton footSwitch ("bypass");
    footSwitch.set_Images (&first, &second);

    for (const auto toggled : { false, true })
    {
        // The order is the reverse of ImageButton's: the second picture shows at rest and the
        // first while held.
        EXPECT_EQ (colourShown (footSwitch, juce::Button::buttonNormal, toggled), green);
        EXPECT_EQ (colourShown (footSwitch, juce::Button::buttonOver, toggled), green);
        EXPECT_EQ (colourShown (footSwitch, juce::Button::buttonDown, toggled), red);
    }
}

TEST_F (ImageButtons, LookLikeJucesOwnWhichResamplesAtEveryPaint)
{
    ImageButton button;
    juce::ImageButton reference;

    for (auto image : { noiseImage (183, 67), noiseImage (30, 45) })
    {
        button.set_Images (&image);
        // The first false stops the reference from taking on the picture's size; the two empty
        // images make it use the normal one for every state.
        reference.setImages (false, true, true, image, 1.0f, {}, {}, 1.0f, {}, {}, 1.0f, {});

        for (const auto size : { juce::Point (57, 21), juce::Point (90, 91), juce::Point (183, 67) })
        {
            for (const auto displayScale : { 1.0f, 2.0f })
            {
                button.setSize (size.x, size.y);
                reference.setSize (size.x, size.y);

                // The kept copy is rounded to eight bits once more on its way to the screen.
                EXPECT_TRUE (looksLike (render (button, displayScale), render (reference, displayScale), 3))
                    << size.toString() << " at " << displayScale;
            }
        }
    }
}

TEST_F (ImageButtons, ResampleOnlyWhenTheirSizeChanges)
{
    struct Recorder : juce::LookAndFeel_V4
    {
        void drawImageButton (juce::Graphics&, juce::Image* image, int, int, int, int, const juce::Colour&, float,
                              juce::ImageButton&) override
        {
            // Copying a juce::Image shares its pixels, so this holds on to the very image the
            // button passed.
            drawn = *image;
        }

        juce::Image drawn;
    } recorder;

    ImageButton button;
    button.setLookAndFeel (&recorder);

    const auto layOutAndPaint = [&] (int size)
    {
        button.set_Images (&first);
        button.setSize (size, size);
        render (button);
        return recorder.drawn;
    };

    // Two juce::Image objects are equal when they share the same pixel data, so this proves that
    // no copy is made at the picture's own size.
    EXPECT_TRUE (layOutAndPaint (4) == first);

    const auto enlarged = layOutAndPaint (8);
    EXPECT_EQ (enlarged.getWidth(), 8);
    EXPECT_TRUE (layOutAndPaint (8) == enlarged);
}
