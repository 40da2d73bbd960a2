/*
 * Lays out the preset selector and keeps it in step with the preset manager. Reports from the
 * manager reach presetListUpdated(), which rebuilds the menu, sets the heart and then the text.
 * The text goes up in two steps: updatePresetBoxText() works it out and stores it in
 * presetBoxText, and handleAsyncUpdate() shows it a moment later.
 */
#include "PresetBox.h"

#include "../Icons.h"
#include "../helpers/Layout.h"

namespace Orvek_JUCE
{
PresetBox::PresetBox (juce::UndoManager&, SettingManager& settings, PresetSaveWindow* saveWindow, const juce::Colour&)
    : settingManager (settings),
      presetSaveWindow (*saveWindow),
      presetManager (saveWindow->presetManager)
{
    setUpComboBox();
    setUpArrow (prevButton, false);
    setUpArrow (nextButton, true);
    setUpIcons();
    // The watcher passes on changes only, so the first filling is done here, once the widgets are
    // set up.
    presetListUpdated();
}

void PresetBox::setUpComboBox()
{
    presetComboBoxLAF.outlineThickness = 1.0f;
    presetComboBoxLAF.fixedOutlineThickness = true;

    // The combo box does not own its look-and-feel. It stays valid because presetComboBoxLAF is
    // declared before presetComboBox and so is destroyed after it.
    presetComboBox.setLookAndFeel (&presetComboBoxLAF);
    presetComboBox.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (presetComboBox);

    // The cursor keys show another item's text without running its action.
    presetComboBox.onChange = [this] { updatePresetBoxText(); };
}

void PresetBox::setUpArrow (TriangleShapeButton& arrow, bool forward)
{
    arrow.setColour (TriangleShapeButton::normalColourId, juce::Colours::whitesmoke);
    arrow.setColour (TriangleShapeButton::overColourId, juce::Colours::whitesmoke);
    arrow.setColour (TriangleShapeButton::downColourId, juce::Colours::darkgrey);
    arrow.thicknessDivisor = arrowThicknessDivisor;
    arrow.heightRatio = arrowHeightRatio;

    arrow.setWantsKeyboardFocus (false);
    arrow.setTitle (forward ? "Go to next preset" : "Go to previous preset");
    arrow.onClick = [this, forward] { stepThroughPresets (forward); };
    addAndMakeVisible (arrow);
}

void PresetBox::setUpIcons()
{
    saveAsButton.setSVG (icons::saveIcon, 0.7f);
    saveAsButton.setColours (juce::Colours::whitesmoke, juce::Colours::whitesmoke, juce::Colours::darkgrey);
    saveAsButton.onClick = [this] { openSaveWindow(); };
    addAndMakeVisible (saveAsButton);

    favoriteButton.setSVG (icons::heartIcon, 0.6f);
    favoriteButton.setColours (juce::Colours::whitesmoke, juce::Colours::whitesmoke, juce::Colours::whitesmoke);
    // The button flips its own state before onClick runs, so storeFavourite() reads the state the
    // user wants, not the old one.
    favoriteButton.setClickingTogglesState (true);
    favoriteButton.onClick = [this] { storeFavourite(); };
    addAndMakeVisible (favoriteButton);
}

void PresetBox::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    // The width is a divisor below.
    if (width <= 0)
        return;

    const auto centredVertically = [height] (int x, int w, int h)
    { return juce::Rectangle (x, layout::centredOffset (height, h), w, h); };

    presetComboBox.setBounds (layout::centredFraction (getLocalBounds(), 0.5f, 0.9f));

    // The width cancels out: an arrow is about 1.26 times as wide as the box is high. A box of 400
    // by 40 gives a combo box from 100 to 300 and arrows about 50 wide; the icons, 20 wide, then
    // start at 350 and 380, and the heart ends at the right edge.
    const auto arrowWidth = layout::roundedFraction (width, (float) height * 0.9f * 1.4f / (float) width);
    const auto arrowHeight = layout::roundedFraction (height, 0.9f);
    prevButton.setBounds (centredVertically (presetComboBox.getX() - arrowWidth, arrowWidth, arrowHeight));
    nextButton.setBounds (centredVertically (presetComboBox.getRight(), arrowWidth, arrowHeight));

    const auto iconWidth = layout::roundedFraction (width, 0.05f);
    const auto iconHeight = layout::roundedFraction (height, 0.95f);
    saveAsButton.setBounds (centredVertically (nextButton.getRight(), iconWidth, iconHeight));
    favoriteButton.setBounds (centredVertically (saveAsButton.getRight() + iconWidth / 2, iconWidth, iconHeight));
}

void PresetBox::presetListUpdated()
{
    rebuildMenu();

    const auto selected = presetManager.getSelectedPreset();
    favoriteButton.setEnabled (selected != nullptr);

    // Without a notification, as a notified change would count as a click and run
    // storeFavourite().
    if (selected != nullptr)
        favoriteButton.setToggleState (selected->favourite, juce::dontSendNotification);

    updatePresetBoxText();
}

void PresetBox::updatePresetBoxText()
{
    const auto selected = presetManager.getSelectedPreset();
    presetBoxText = selected != nullptr ? selected->name : juce::String();

    if (presetManager.isDirty())
        presetBoxText += "*";

    // Later, because the combo box puts up the text of whichever item was chosen, commands included.
    triggerAsyncUpdate();
}

void PresetBox::handleAsyncUpdate()
{
    // Silent as well, or onChange would run updatePresetBoxText() and ask for another update.
    if (presetComboBox.getText() != presetBoxText)
        presetComboBox.setText (presetBoxText, juce::dontSendNotification);
}
} // namespace Orvek_JUCE
