#pragma once

#include "Styles.h"

#include <Orvek_AudioPlugin_Utils.h>

/** The strip along the bottom: the settings icon, the platform, the channel layout, the link to the
    product's page, the quality mode, "PANIC" and the version. */
class BottomToolBar final : public Orvek_JUCE::Component, private juce::Timer
{
public:
    /** Both must outlive the bar. It keeps showing the channel layout that the record has now. */
    BottomToolBar (Orvek_JUCE::ProcessorInfo&, Orvek_JUCE::SettingWindow&);
    ~BottomToolBar() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The owner gives it its action. */
    Orvek_JUCE::TextButton panicButton { "PANIC" };

private:
    struct ModeComboBox_LAF : styles::OutlinedComboBox_LookAndFeel
    {
        ModeComboBox_LAF() : OutlinedComboBox_LookAndFeel (juce::Colours::dimgrey)
        {
            roundedBox = true;
            cornerSizeRatio = 0.3f;
        }
    };

    void addModeSelector();
    void addPanicButton();
    void addLabel (juce::Label&);
    void addLink();
    void addSettingButton();

    void showProcessingMode();
    void timerCallback() override;

    std::atomic<int>& processingMode;
    int shownMode = 0;
    Orvek_JUCE::SettingWindow& settingWindow;

    const juce::Colour barColour { 0xff202020 };

    ModeComboBox_LAF modeComboBoxLAF;
    juce::ComboBox modeComboBox;
    Orvek_JUCE::LabelNoEditable versionLabel, channelLabel, platformLabel;
    Orvek_JUCE::HyperlinkButton unlockLink;
    Orvek_JUCE::SVGButton settingButton { "settingButton" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BottomToolBar)
};
