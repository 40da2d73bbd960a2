#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** Draws pop-up menus without a border, and with a dot in place of the tick.

    The base is virtual so that this can be combined with ComboBox_LookAndFeel. */
class PopupMenu_LookAndFeel : public virtual juce::LookAndFeel_V4
{
public:
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
};
} // namespace Orvek_JUCE
