#pragma once

#include "ParameterIDs.h"

#include <Orvek_AudioPlugin_Utils.h>

/** The plug-in as the host sees it. */
class Tarvo final : public juce::AudioProcessor
{
public:
    /** Reads the user's settings and presets, and starts on the default preset with nothing to undo. */
    Tarvo();

    /** Mono to mono, or stereo to stereo. */
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Defined with the editor, so that the processor need not see the GUI. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override { return JucePlugin_Name; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    // Presets live in the preset manager; the host's one program slot stays nameless.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    // Shared with the editor. Each is declared after those that it refers to.
    juce::UndoManager undoManager { 50000, 30 };
    juce::AudioProcessorValueTreeState valueTreeState { *this, &undoManager, "Prams", createParameters() };
    Orvek_JUCE::ProcessorInfo::Levels inputLevels {}, outputLevels {};
    std::unique_ptr<Orvek_JUCE::ProcessorInfo> processorInfo;
    std::unique_ptr<Orvek_JUCE::Preset::PresetManager> presetManager;
    std::unique_ptr<Orvek_JUCE::GuiResizeManager> guiResizeManager;
    std::unique_ptr<Orvek_JUCE::SettingManager> settingManager;

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameters();
    void loadPresetsAndSettings();

    std::unique_ptr<Orvek_JUCE::PluginState::PluginState> pluginState;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tarvo)
};
