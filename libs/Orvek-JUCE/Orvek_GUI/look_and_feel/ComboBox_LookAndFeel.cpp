/*
 * Paints a combo box from the outside in: background, arrow, outer frame, then the optional inner
 * frame. All parts derive from one frame, which is the component less its margins, and the shape
 * helpers draw in whatever colour the context holds. The outline thickness is a member that
 * painting may rewrite, so it has to be settled before a helper strokes anything.
 */
#include "ComboBox_LookAndFeel.h"

#include "../helpers/Drawing.h"

namespace Orvek_JUCE
{
ComboBox_LookAndFeel::ComboBox_LookAndFeel()
{
    setColour (innerOutlineColourId, juce::Colours::black);
}

void ComboBox_LookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int buttonY, int buttonW,
                                         int buttonH, juce::ComboBox& box)
{
    const auto useColour = [&] (int id) { g.setColour (helper_functions::dimmedIfDisabled (findColour (id), box)); };
    // The margin is taken from each side in proportion to that side's length. At a boxScale of
    // 0.98, an area of 200 x 50 loses 4 px left and right and 1 px above and below, leaving 192 x
    // 48.
    const auto withinMargins = [margin = 1.0f - boxScale] (juce::Rectangle<int> area)
    { return area.toFloat().reduced (margin * (float) area.getWidth(), margin * (float) area.getHeight()); };

    const juce::Rectangle bounds (width, height);
    const auto frame = withinMargins (bounds);

    // A frame 48 px high with a divisor of 15 gives 0.85 * 48 / 15 = 2.72, rounded to 3 px.
    if (! fixedOutlineThickness)
        outlineThickness = (float) juce::roundToInt (0.85f * frame.getHeight() / outlineThicknessDivisor);

    useColour (juce::ComboBox::backgroundColourId);

    // The plain box fills the margins too, while the rounded one leaves them unpainted.
    if (roundedBox)
        g.fillRoundedRectangle (frame, getCornerSize (frame));
    else
        g.fillAll();

    useColour (juce::ComboBox::outlineColourId);

    // The button's own x is dropped: the area is built at 0 and then moved so that its right edge
    // meets the frame's.
    if (drawArrow)
        drawArrowButton (g, withinMargins ({ 0, buttonY, buttonW, buttonH }).withRightX (frame.getRight()));

    drawFrame (g, frame);

    if (drawInnerOutline)
    {
        useColour (innerOutlineColourId);
        drawFrame (g, getInnerFrame (bounds, frame));
    }
}

juce::Font ComboBox_LookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    return withDefaultMetrics (juce::FontOptions ((float) box.getHeight() * fontHeightRatio, juce::Font::plain));
}

void ComboBox_LookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The combo box takes whatever lies to the right of its label as the arrow's area.
    if (drawArrow)
        label.setBounds (1, 1, box.getWidth() - 30, box.getHeight() - 2);
    else
        label.setBounds (box.getLocalBounds());

    // With the arrow shown, the label ends 29 px short of the right edge, and that strip is the
    // arrow's width.
    label.setFont (getComboBoxFont (box));
}

float ComboBox_LookAndFeel::getCornerSize (juce::Rectangle<float> frame) const
{
    return cornerSizeRatio * 0.5f * frame.getHeight();
}

juce::Rectangle<float> ComboBox_LookAndFeel::getInnerFrame (juce::Rectangle<int> bounds,
                                                            juce::Rectangle<float> frame) const
{
    if (! roundedBox)
    {
        // Scaling moves the rectangle as well, so just its size is kept and centred again: 192 x
        // 48 at 0.8 becomes 154 x 38.
        const auto scaled = (frame * innerOutlineScale).toNearestInt();
        return bounds.withSizeKeepingCentre (scaled.getWidth(), scaled.getHeight()).toFloat();
    }

    // An even gap all round keeps the round ends concentric.
    const auto outer = frame.toNearestInt();
    // For a frame of 192 x 48 and a scale of 0.8 the height is 38. The width loses the same 10 px
    // and becomes 182, so the gap is 5 px on all sides.
    const auto height = (int) (innerOutlineScale * frame.getHeight());
    return bounds.withSizeKeepingCentre (outer.getWidth() - (outer.getHeight() - height), height).toFloat();
}

void ComboBox_LookAndFeel::drawFrame (juce::Graphics& g, juce::Rectangle<float> frame) const
{
    if (roundedBox)
        g.drawRoundedRectangle (frame, getCornerSize (frame), outlineThickness);
    else
        g.drawRect (frame, outlineThickness);
}

void ComboBox_LookAndFeel::drawArrowButton (juce::Graphics& g, juce::Rectangle<float> area) const
{
    g.drawRect (area, outlineThickness);

    constexpr auto tan50Degrees = 1.1917536f;
    // The triangle hangs from its flat top with base angles of 50 degrees. An area 28 px wide
    // gives a base of 14 px and a height of 7 * 1.19 = 8.34 px.
    const auto width = (int) (area.getWidth() * 0.5f);
    const auto height = 0.5f * (float) width * tan50Degrees;
    const auto triangle = area.toNearestInt().withSizeKeepingCentre (width, juce::roundToInt (height));
    const auto apex = juce::Point (triangle.getCentreX(), triangle.getY()).toFloat().translated (0.0f, height);

    juce::Path path;
    path.addTriangle (triangle.getTopLeft().toFloat(), triangle.getTopRight().toFloat(), apex);
    g.fillPath (path);
}
} // namespace Orvek_JUCE
