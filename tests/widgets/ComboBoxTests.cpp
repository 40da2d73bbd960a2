/*
 * Paints combo boxes and menu rows with PresetComboBox_LookAndFeel and compares them with pictures
 * drawn by plain JUCE calls. One fixture renders a real box that uses the look, while the other
 * calls the look's menu methods directly. Both give the colour ids strong colours of their own, so
 * that a mixed-up id shows. Shapes with curves or fractional edges are compared with
 * edgeTolerance, the others exactly.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;
using namespace test;

namespace
{
struct ComboBoxLook : testing::Test
{
    ComboBoxLook()
    {
        look.setColour (juce::ComboBox::backgroundColourId, red);
        look.setColour (juce::ComboBox::outlineColourId, green);
        look.setColour (ComboBox_LookAndFeel::innerOutlineColourId, blue);
        box.setLookAndFeel (&look);
        box.setSize (200, 50); // the box itself is then 192 by 48, at 4, 1
    }

    // Declared before the box, so that it is destroyed after the box that still refers to it.
    PresetComboBox_LookAndFeel look;
    juce::ComboBox box;
};

struct PopupMenuLook : testing::Test
{
    PopupMenuLook()
    {
        look.setColour (juce::PopupMenu::backgroundColourId, blue);
        look.setColour (juce::PopupMenu::textColourId, red);
        // Clear, so that a highlighted row differs from a plain one in its dot alone.
        look.setColour (juce::PopupMenu::highlightedBackgroundColourId, clear);
        look.setColour (juce::PopupMenu::highlightedTextColourId, green);
    }

    juce::Image drawRow (const juce::PopupMenu::Item& item, bool isHighlighted = false)
    {
        // The row starts at 20 rather than 0, so that drawing which ignores the row's position
        // shows up.
        return draw (200, 60,
                     [&] (auto& g) {
                         look.drawPopupMenuItemWithOptions (g, { 0, 20, 200, 28 }, isHighlighted, item, {});
                     });
    }

    PresetComboBox_LookAndFeel look;
};

juce::Image drawDot (juce::Colour colour)
{
    return draw (200, 60,
                 [&] (auto& g)
                 {
                     g.setColour (colour);
                     // The centre is at 16, 34: halfway down a row that starts at 20 and is 28
                     // high.
                     g.fillEllipse (13.0f, 31.0f, 6.0f, 6.0f);
                 });
}
} // namespace

TEST_F (ComboBoxLook, OutlineThicknessFollowsTheHeightUnlessFixed)
{
    // Unless it is fixed, the look overwrites outlineThickness to suit the box's height: none at
    // 9, 1 from 10 to 20, and 2 at 30.
    for (const auto& [height, thickness] : { std::pair (9, 0.0f), { 10, 1.0f }, { 20, 1.0f }, { 30, 2.0f } })
    {
        box.setSize (200, height);
        render (box);
        EXPECT_EQ (look.outlineThickness, thickness) << height;
    }

    look.fixedOutlineThickness = true;
    look.outlineThickness = 0.5f;
    render (box);
    EXPECT_EQ (look.outlineThickness, 0.5f);
}

TEST_F (ComboBoxLook, DrawsAPlainBoxWithItsArrowAndInnerOutline)
{
    look.drawInnerOutline = true;
    // The look's own red must win over a colour set on the box, so no yellow may appear.
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colours::yellow);

    const auto expected = draw (200, 50,
                                [] (auto& g)
                                {
                                    g.fillAll (red);
                                    g.setColour (green);
                                    // The arrow's field ends at 168.16 + 27.84 = 196, which is the
                                    // right edge of the box, 4 + 192.
                                    g.drawRect (168.16f, 1.0f, 27.84f, 48.0f, 3.0f);

                                    juce::Path triangle;
                                    triangle.addTriangle (175.0f, 21.0f, 188.0f, 21.0f, 181.0f, 28.7464f);
                                    g.fillPath (triangle);

                                    g.drawRect (4.0f, 1.0f, 192.0f, 48.0f, 3.0f);
                                    g.setColour (blue);
                                    // This comes last because it reaches 23 + 154 = 177 and so
                                    // covers part of the arrow, which starts at 175.
                                    g.drawRect (23, 6, 154, 38, 3);
                                });

    EXPECT_TRUE (looksLike (render (box), expected, edgeTolerance));
}

TEST_F (ComboBoxLook, DrawsARoundedBoxAtHalfOpacityWhileDisabled)
{
    // The expected fill has alpha 0x80, so disabling replaces the colour's own 0.1 rather than
    // halving it to 0.05.
    look.setColour (juce::ComboBox::backgroundColourId, red.withAlpha (0.1f));
    look.roundedBox = look.drawInnerOutline = true;
    look.drawArrow = false;
    // A corner is this ratio times half the height: 0.5 * 24 = 12 for the box and 0.5 * 19 = 9.5
    // for the inner outline.
    look.cornerSizeRatio = 0.5f;
    box.setEnabled (false);

    const auto expected = draw (200, 50,
                                [] (auto& g)
                                {
                                    // The shapes are translucent and overlap, so their order shows
                                    // in the result.
                                    g.setColour (juce::Colour (0x80ff0000));
                                    g.fillRoundedRectangle (4.0f, 1.0f, 192.0f, 48.0f, 12.0f);
                                    g.setColour (juce::Colour (0x8000ff00));
                                    g.drawRoundedRectangle (4.0f, 1.0f, 192.0f, 48.0f, 12.0f, 3.0f);
                                    g.setColour (juce::Colour (0x800000ff));
                                    g.drawRoundedRectangle (9.0f, 6.0f, 182.0f, 38.0f, 9.5f, 3.0f);
                                });

    EXPECT_TRUE (looksLike (render (box), expected, edgeTolerance));
}

TEST_F (ComboBoxLook, TextMakesRoomOnlyForAnArrow)
{
    juce::Label label;
    look.positionComboBoxText (box, label);
    // The label ends at 171, which leaves 29 of the 200 pixels for the arrow. The font is half as
    // high as the box.
    EXPECT_EQ (label.getBounds(), juce::Rectangle (1, 1, 170, 48));
    EXPECT_EQ (label.getFont().getHeight(), 25.0f);

    look.drawArrow = false;
    look.positionComboBoxText (box, label);
    EXPECT_EQ (label.getBounds(), juce::Rectangle (0, 0, 200, 50));
}

TEST_F (PopupMenuLook, BackgroundHasNoBorder)
{
    const auto menu = draw (30, 30, [&] (auto& g) { look.drawPopupMenuBackgroundWithOptions (g, 30, 30, {}); });
    EXPECT_TRUE (looksLike (menu, plainImage (30, 30, blue)));
}

TEST_F (PopupMenuLook, ATickIsADotInTheColourOfTheText)
{
    juce::PopupMenu::Item item ("");
    // Without text or a tick a row draws nothing, so whatever appears below is the dot.
    EXPECT_TRUE (isBlank (drawRow (item)));

    item.setTicked();
    EXPECT_TRUE (looksLike (drawRow (item), drawDot (red)));
    EXPECT_TRUE (looksLike (drawRow (item, true), drawDot (green)));

    // The item's own colour beats the highlighted one, and disabling halves its opacity.
    item.setColour (blue).setEnabled (false);
    EXPECT_TRUE (looksLike (drawRow (item, true), drawDot (juce::Colour (0x800000ff))));

    // The icon is transparent, so a blank row proves that the dot of the still ticked item is
    // gone.
    item.setImage (std::make_unique<juce::DrawableImage> (plainImage (4, 4, clear)));
    EXPECT_TRUE (isBlank (drawRow (item))) << "an icon takes the dot's place";
}
