/*
 * Wraps the tone circuit as a stage that handles one sample at a time.
 */
#pragma once

#include "ProcessorBase.h"

#include <Tone_Kova.h>

/** The tone stack and its knob. */
class toneProcessor final : public ProcessorBase
{
public:
    toneProcessor();

    void getAPVTSParameters (juce::AudioProcessorValueTreeState&) override;
    void prepareProcess (double sampleRate, int samplesPerBlock) noexcept override;
    float processSample (float sample) noexcept override;

private:
    Tone_Kova toneStack;
    /* Null until getAPVTSParameters() binds it; processSample() reads it without a check. */
    const std::atomic<float>* toneValue = nullptr;
};
