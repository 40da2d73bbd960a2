#pragma once

#include <Orvek_GUI.h>

/** The colours and settings that several panels share. */
namespace styles
{
/** A light menu highlight on a dark menu. */
void setMenuColours (juce::LookAndFeel&);

/** Turns the button into a padlock that lets clicks through. */
void makePadlock (Orvek_JUCE::SVGButton&);

/** The light haze over the blurred picture behind a panel. */
void tintBackdrop (Orvek_JUCE::BlurredComponent&);

/** Colours the backdrop and the two buttons, which the toolkit leaves to the editor. */
void styleFloatingWindow (Orvek_JUCE::FloatingWindow&);

/** Colours the fields and the comment, and makes the fields editable children of the window. */
void stylePresetFields (Orvek_JUCE::PresetSaveWindow&);

/** A see-through combo box with a hairline outline and no arrow, and its menu. */
struct OutlinedComboBox_LookAndFeel : Orvek_JUCE::ComboBox_LookAndFeel, Orvek_JUCE::PopupMenu_LookAndFeel
{
    explicit OutlinedComboBox_LookAndFeel (juce::Colour outline);
};
} // namespace styles
