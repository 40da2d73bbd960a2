#pragma once

#include "ProcessorBase.h"
#include "Taper.h"

#include <InputBooster_Kova.h>

/** The input booster and the sustain knob. It takes any sample that is a number. */
class boosterProcessor final : public ProcessorBase
{
public:
    boosterProcessor();

    void getAPVTSParameters (juce::AudioProcessorValueTreeState&) override;
    void prepareProcess (double sampleRate, int samplesPerBlock) noexcept override;
    float processSample (float sample) noexcept override;

private:
    InputBooster_Kova booster;
    const std::atomic<float>* sustainValue = nullptr;
    Taper sustainGain;
};
