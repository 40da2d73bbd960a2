#pragma once

#include "BottomToolBar.h"
#include "MidToolArea.h"
#include "ModelSelect.h"
#include "Tarvo_GUI.h"
#include "TopToolBar.h"
#include "credit.h"

#include <Tarvo.h>

/** The plug-in's window. It wires the panels together, and greys them out while the power is off.

    Only the window scale decides its size: resized() undoes any other. Message thread only, except
    that the power parameter may change on any thread. */
class AudioPluginAudioProcessorEditor final : public Orvek_JUCE::AudioProcessorEditor,
                                              private juce::AudioProcessorValueTreeState::Listener,
                                              private juce::AsyncUpdater
{
public:
    AudioPluginAudioProcessorEditor (Tarvo&, Orvek_JUCE::ProcessorInfo&);
    ~AudioPluginAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addPanels();
    void addFloatingWindows();
    void addCredits();
    void addDimmer (Orvek_JUCE::BackGround&);

    void parameterChanged (const juce::String& parameterID, float newValue) override;
    void handleAsyncUpdate() override;
    void showPowerState();
    void panic();

    Tarvo& processor;
    juce::AudioProcessorValueTreeState& apvts;
    const Orvek_JUCE::GuiResizeManager& guiResizeManager;

    Orvek_JUCE::BackGround floatingWindowDimmer, creditsDimmer, powerOffDimmer;
    CreditsComponent credits;

    Tarvo_GUI pedal;
    ModelSelect modelSelect;
    TopToolBar topToolBar;
    MidToolArea midToolArea;
    BottomToolBar bottomToolBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioPluginAudioProcessorEditor)
};
