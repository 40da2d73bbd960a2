/*
 * Leaves the drawing of menu rows to LookAndFeel_V4 but keeps the tick from it, then adds a dot in
 * the column where the tick would have been. The position of that column is worked out here a
 * second time, so it has to agree with the base class's layout.
 */
#include "PopupMenu_LookAndFeel.h"

namespace Orvek_JUCE
{
namespace
{
/** The column that LookAndFeel_V4 keeps free for a row's icon or tick. */
juce::Rectangle<float> getIconArea (juce::Rectangle<int> row)
{
    // A row of 200 x 24 shrinks to 198 x 22, then by 5 px at either end to 188 x 22. The column is
    // 22 / 1.3 = 17 px wide.
    auto content = row.reduced (1).reduced (juce::jmin (5, row.getWidth() / 20), 0);
    const auto maxFontHeight = (float) content.getHeight() / 1.3f;
    return content.removeFromLeft (juce::roundToInt (maxFontHeight)).toFloat();
}

void drawTickDot (juce::Graphics& g, juce::Rectangle<float> iconArea)
{
    const auto side = iconArea.getWidth();
    const auto square = iconArea.withSizeKeepingCentre (side, side);
    // The dot takes 0.3 of the side after a gap of 0.35, which centres it. Truncating puts it on
    // whole pixels: a side of 17 gives a diameter of 5.
    const auto diameter = std::trunc (0.3f * side);

    g.fillEllipse (std::trunc (square.getX() + 0.35f * side), std::trunc (square.getY() + 0.35f * side), diameter,
                   diameter);
}
} // namespace

void PopupMenu_LookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
}

void PopupMenu_LookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                               bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                               const juce::String& text, const juce::String& shortcutKeyText,
                                               const juce::Drawable* icon, const juce::Colour* textColour)
{
    // The tick is passed as false so that the base class draws none.
    juce::LookAndFeel_V4::drawPopupMenuItem (g, area, isSeparator, isActive, isHighlighted, false, hasSubMenu, text,
                                             shortcutKeyText, icon, textColour);

    // The base class has left the colour of the row's text in the context.
    if (isTicked && icon == nullptr && ! isSeparator)
        drawTickDot (g, getIconArea (area));
}
} // namespace Orvek_JUCE
