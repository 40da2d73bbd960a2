#pragma once

#include "ComboBox_LookAndFeel.h"
#include "PopupMenu_LookAndFeel.h"

namespace Orvek_JUCE
{
/** The look of the preset box's combo box and of its menu, with one table of colours for both. */
class PresetComboBox_LookAndFeel : public ComboBox_LookAndFeel, public PopupMenu_LookAndFeel
{};
} // namespace Orvek_JUCE
