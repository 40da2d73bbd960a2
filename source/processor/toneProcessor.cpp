/*
 * Feeds the tone stack. The knob is read anew for every sample, through the pointer that
 * getAPVTSParameters() sets, so that call must come before the first sample.
 */
#include "toneProcessor.h"

#include "ParameterIDs.h"

toneProcessor::toneProcessor() : ProcessorBase ("Tone") {}

void toneProcessor::getAPVTSParameters (juce::AudioProcessorValueTreeState& state)
{
    toneValue = state.getRawParameterValue (ParameterIDs::tone);
}

void toneProcessor::prepareProcess (double sampleRate, int) noexcept
{
    toneStack.reset ((float) sampleRate);
}

float toneProcessor::processSample (float sample) noexcept
{
    toneStack.setParam (*toneValue);
    return toneStack.processSample (sample);
}
