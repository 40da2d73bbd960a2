#pragma once

#include "ParameterIDs.h"
#include "boosterProcessor.h"
#include "clippingProcessor.h"
#include "toneProcessor.h"

#include <Orvek_AudioPlugin_Utils.h>
#include <Orvek_Audio_Processors.h>

/** The plug-in as the host sees it. */
class Tarvo final : public juce::AudioProcessor
{
public:
    /** Reads the user's settings and presets, and starts on the default preset with nothing to undo. */
    Tarvo();

    /** Mono to mono, or stereo to stereo. */
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    /** Puts every circuit at rest. Safe while the host is processing: it waits for the block to end. */
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}

    /** Takes blocks of any length, and neither allocates nor locks. */
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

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

    static float levelLaw (float decibels);
    static float volumeLaw (float position);
    std::array<ProcessorBase*, 3> stagesOf (int channel);
    void connectAudioToParameters();
    void mixInPedal (juce::AudioBuffer<float>& block);
    void runPedal (int numChannels, int numSamples);

    std::unique_ptr<Orvek_JUCE::PluginState::PluginState> pluginState;

    static constexpr int maxChannels = 2;

    std::array<Orvek_DSP::Doubler, maxChannels> doublers;
    std::array<boosterProcessor, maxChannels> boosterProcessors;
    std::array<clippingProcessor, maxChannels> clippingProcessors;
    std::array<toneProcessor, maxChannels> toneProcessors;
    juce::AudioBuffer<float> wetBuffer;

    using RawValue = const std::atomic<float>* const;
    RawValue inputLevelValue = valueTreeState.getRawParameterValue (ParameterIDs::inputLevel);
    RawValue outputLevelValue = valueTreeState.getRawParameterValue (ParameterIDs::outputLevel);
    RawValue doublingValue = valueTreeState.getRawParameterValue (ParameterIDs::doubling);
    RawValue mixValue = valueTreeState.getRawParameterValue (ParameterIDs::mix);
    RawValue volumeValue = valueTreeState.getRawParameterValue (ParameterIDs::volume);
    RawValue bypassValue = valueTreeState.getRawParameterValue (ParameterIDs::bypass);
    RawValue powerValue = valueTreeState.getRawParameterValue (ParameterIDs::power);

    Taper inputGain { levelLaw }, outputGain { levelLaw }, volumeGain { volumeLaw };

    // Where the next block's ramps start. The mix starts from nothing, so the very first block fades in.
    float previousInputGain = 0.0f, previousOutputGain = 0.0f;
    float previousWetGain = 0.0f, previousDryGain = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tarvo)
};
