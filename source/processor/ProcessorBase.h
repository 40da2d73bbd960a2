#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** One stage of one channel of the pedal. Tarvo drives it a sample at a time; no host ever sees it.

    Call getAPVTSParameters() once, and prepareProcess() before the first sample. */
class ProcessorBase : public juce::AudioProcessor
{
public:
    explicit ProcessorBase (const juce::String& stageName) : name (stageName) {}

    /** Binds the stage to its parameter, if it has one. */
    virtual void getAPVTSParameters (juce::AudioProcessorValueTreeState&) {}

    /** Leaves the stage at rest, ready to play at this rate. Allocates. */
    virtual void prepareProcess (double sampleRate, int samplesPerBlock) noexcept = 0;

    virtual float processSample (float sample) noexcept = 0;

    const juce::String getName() const override { return name; }
    void prepareToPlay (double sampleRate, int samplesPerBlock) override
    {
        prepareProcess (sampleRate, samplesPerBlock);
    }
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

protected:
    /** How much silence a circuit hears before the first real sample. */
    static int warmUpSamples (double sampleRate) { return (int) (sampleRate * 0.125); }

private:
    const juce::String name;

    JUCE_DECLARE_NON_COPYABLE (ProcessorBase)
};
