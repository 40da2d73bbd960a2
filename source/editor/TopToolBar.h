#pragma once

#include "Styles.h"
#include "credit.h"

#include <Orvek_AudioPlugin_Utils.h>

/** The strip across the top: the logo, undo and redo, the preset box, the window scale and the power switch.

    Its parent must be the editor, whose resized() it calls when the user picks another scale. */
class TopToolBar final : public Orvek_JUCE::Component
{
public:
    /** Nothing is owned, and all of it must outlive the bar. Without a credits panel the logo does nothing. */
    TopToolBar (juce::AudioProcessorValueTreeState&, Orvek_JUCE::SettingManager&, Orvek_JUCE::PresetSaveWindow*,
                CreditsComponent*, const juce::Colour& backgroundColour);

    void resized() override;

private:
    struct GuiResizeComboBox_LAF : styles::OutlinedComboBox_LookAndFeel
    {
        GuiResizeComboBox_LAF() : OutlinedComboBox_LookAndFeel (juce::Colours::whitesmoke) {}
    };

    void addPresetControls();
    void addLogo();
    void addPowerButton();
    void addScaleSelector();

    void showCredits();
    void followPowerButton();
    void applySelectedScale();

    juce::AudioProcessorValueTreeState& apvts;
    Orvek_JUCE::SettingManager& settingManager;
    Orvek_JUCE::GuiResizeManager* const guiResizeManager;
    CreditsComponent* const creditsComponent;

    Orvek_JUCE::SVGButton powerButton { "powerButton" };
    Orvek_JUCE::ImageButton logoButton { "Tarvo_Logo_imageButton" };
    Orvek_JUCE::PresetBox presetBox;
    Orvek_JUCE::UndoComponent undoComponent;
    GuiResizeComboBox_LAF guiResizeComboBoxLAF;
    juce::ComboBox guiResizeComboBox;
    juce::AudioProcessorValueTreeState::ButtonAttachment powerAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TopToolBar)
};
