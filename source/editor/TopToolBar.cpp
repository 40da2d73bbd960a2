/*
 * Lays out the logo, undo, preset box, scale selector and power switch, and acts on the user's
 * choices there. The power button enables or disables the preset box and the logo. A new scale
 * goes to the resize manager, is saved, and then makes the parent lay itself out again. The logo
 * opens the credits.
 */
#include "TopToolBar.h"

#include "EditorIcons.h"

#include <BinaryData.h>
#include <ParameterIDs.h>

namespace layout = Orvek_JUCE::layout;

// The preset window and the state's undo manager are dereferenced here, so neither may be null.
// The credits pointer may be, as showCredits() checks it.
TopToolBar::TopToolBar (juce::AudioProcessorValueTreeState& state, Orvek_JUCE::SettingManager& settings,
                        Orvek_JUCE::PresetSaveWindow* presetSaveWindow, CreditsComponent* credits,
                        const juce::Colour& backgroundColour)
    : apvts (state),
      settingManager (settings),
      guiResizeManager (settings.guiResizeManager),
      creditsComponent (credits),
      presetBox (*apvts.undoManager, settingManager, presetSaveWindow, backgroundColour),
      undoComponent (presetSaveWindow->presetManager, *apvts.undoManager),
      powerAttachment (apvts, ParameterIDs::power, powerButton)
{
    // Undo and the scale selector overlap the ends of the preset box, so they are added after it.
    addPresetControls();
    addLogo();
    addPowerButton();
    addScaleSelector();
}

void TopToolBar::addPresetControls()
{
    auto& look = presetBox.presetComboBoxLAF;
    look.setColour (juce::ComboBox::backgroundColourId, Orvek_JUCE::Colours::backgroundBlack);
    look.setColour (juce::ComboBox::outlineColourId, juce::Colours::whitesmoke);
    styles::setMenuColours (look);

    addAndMakeVisible (presetBox);
    addAndMakeVisible (undoComponent);
}

void TopToolBar::addLogo()
{
    auto logo = juce::ImageCache::getFromMemory (BinaryData::Tarvo_Logo_png, BinaryData::Tarvo_Logo_pngSize);
    logoButton.set_Images (&logo);
    logoButton.onClick = [this] { showCredits(); };
    addAndMakeVisible (logoButton);
}

void TopToolBar::addPowerButton()
{
    powerButton.setSVG (icons::power, 0.6f);
    powerButton.setColours (juce::Colours::darkgrey, juce::Colours::darkgrey, juce::Colours::whitesmoke);
    powerButton.setClickingTogglesState (true);

    // The attachment clicks the button too, so this also follows the host, presets and undo.
    powerButton.onClick = [this] { followPowerButton(); };
    // The attachment set the button before onClick was assigned, so the starting state has to be
    // applied by hand.
    followPowerButton();
    addAndMakeVisible (powerButton);
}

void TopToolBar::addScaleSelector()
{
    // The item ID is the percentage itself, so applySelectedScale() needs no lookup. JUCE reserves
    // ID 0 for no selection, so the minimum must be above 0.
    for (auto percentage = guiResizeManager->minimum; percentage <= guiResizeManager->maximum; percentage += 10)
        guiResizeComboBox.addItem (juce::String (percentage) + "%", (int) percentage);

    guiResizeComboBox.setJustificationType (juce::Justification::centred);
    guiResizeComboBox.setLookAndFeel (&guiResizeComboBoxLAF);
    addAndMakeVisible (guiResizeComboBox);

    // The notification replaces a stored scale that is not on the list, once the editor is complete.
    guiResizeComboBox.onChange = [this] { applySelectedScale(); };
    guiResizeComboBox.setSelectedId ((int) guiResizeManager->percentage, juce::sendNotificationAsync);
}

void TopToolBar::resized()
{
    const auto box = layout::centredFraction (getLocalBounds(), 0.7f, 0.6f).withBottomY (getHeight());
    presetBox.setBounds (box);

    const auto logo = logoButton.getNormalImage();
    const auto logoHeight = layout::fraction (box.getHeight(), 0.7f);
    // Keeps the logo's proportions: in a box 40 high the logo is 28 high, so an image of 400 by
    // 100 becomes 112 wide.
    const auto logoWidth = layout::fraction (logo.getWidth(), (float) logoHeight / (float) logo.getHeight());
    logoButton.setBounds (box.withSizeKeepingCentre (logoWidth, logoHeight).withRightX (box.getX()));

    // As wide as the logo, but starting 0.6 of that width inside the left end of the box.
    undoComponent.setBounds (box.withWidth (logoWidth).translated (layout::fraction (logoWidth, 0.6f), 0));

    const auto rightMargin = box.withX (box.getRight()).withRight (getWidth());
    powerButton.setBounds (rightMargin.withSizeKeepingCentre (layout::fraction (box.getWidth(), 0.05f),
                                                              layout::fraction (box.getHeight(), 0.95f)));

    guiResizeComboBox.setSize (proportionOfWidth (0.075f), proportionOfHeight (0.6f));
    // Placed from the power button's position, so that button must have its bounds first.
    guiResizeComboBox.setTopRightPosition (powerButton.getX() - getWidth() / 100, powerButton.getY());
}

void TopToolBar::showCredits()
{
    if (creditsComponent != nullptr && getParentComponent() != nullptr)
        creditsComponent->show();
}

void TopToolBar::followPowerButton()
{
    // The power button itself is left enabled, or the user could not switch the power on again.
    presetBox.setEnabled (powerButton.getToggleState());
    logoButton.setEnabled (powerButton.getToggleState());
}

void TopToolBar::applySelectedScale()
{
    const auto previous = guiResizeManager->percentage;
    guiResizeManager->setPercentage (guiResizeComboBox.getSelectedId());

    // The manager's own percentage decides, not the selection, so choosing the current scale
    // neither saves nor lays out again.
    if (guiResizeManager->percentage == previous)
        return;

    settingManager.saveSetting (false);

    // The parent's bounds have not changed yet, so JUCE would not call this by itself. The editor
    // reads the new scale there and sets its own size.
    if (auto* editor = getParentComponent())
        editor->resized();
}
