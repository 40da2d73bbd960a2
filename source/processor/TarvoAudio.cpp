// The audio path of Tarvo: preparation and block processing.

#include "Tarvo.h"

#include <span>

namespace
{
constexpr auto lowestSampleRate = 44100.0;
constexpr auto maxDoublingMs = 100.0f;

/** Silences what is not audio at all (NaN, infinity, 120 dB over full scale) before anything remembers it. */
void silenceBrokenSamples (juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto& sample : std::span (buffer.getWritePointer (channel), buffer.getNumSamples()))
            sample = std::abs (sample) < 1.0e6f ? sample : 0.0f;
}

void measure (const juce::AudioBuffer<float>& buffer, Orvek_JUCE::ProcessorInfo::Levels& levels)
{
    for (int meter = 0; meter < (int) levels.size(); ++meter)
        levels[meter] = buffer.getRMSLevel (meter % buffer.getNumChannels(), 0, buffer.getNumSamples());
}

/** Moves from the last block's gain to this one's over the length of the block. */
void applyGain (juce::AudioBuffer<float>& buffer, float& previousGain, float gain)
{
    buffer.applyGainRamp (0, buffer.getNumSamples(), std::exchange (previousGain, gain), gain);
}
} // namespace

float Tarvo::levelLaw (float decibels)
{
    return juce::Decibels::decibelsToGain (decibels);
}

/** An exponential through 0, volumeMidpoint at half way, and 1. */
float Tarvo::volumeLaw (float position)
{
    constexpr auto volumeMidpoint = 0.3f;
    constexpr auto base = (1.0f / volumeMidpoint - 1.0f) * (1.0f / volumeMidpoint - 1.0f);
    constexpr auto scale = 1.0f / (base - 1.0f);

    return std::pow (base, position) * scale - scale;
}

std::array<ProcessorBase*, 3> Tarvo::stagesOf (int channel)
{
    return { &boosterProcessors[channel], &clippingProcessors[channel], &toneProcessors[channel] };
}

void Tarvo::connectAudioToParameters()
{
    for (int channel = 0; channel < maxChannels; ++channel)
        for (auto* stage : stagesOf (channel))
            stage->getAPVTSParameters (valueTreeState);

    previousInputGain = inputGain (*inputLevelValue);
    previousOutputGain = outputGain (*outputLevelValue);
}

void Tarvo::prepareToPlay (double hostRate, int samplesPerBlock)
{
    // "PANIC" prepares from the message thread while the host goes on processing.
    const juce::ScopedLock lock (getCallbackLock());
    const juce::ScopedNoDenormals noDenormals;

    const auto sampleRate = (float) (hostRate > lowestSampleRate ? hostRate : lowestSampleRate);

    for (int channel = 0; channel < maxChannels; ++channel)
    {
        for (auto* stage : stagesOf (channel))
            stage->prepareProcess (sampleRate, samplesPerBlock);

        doublers[channel].setMaxDelay (maxDoublingMs);
        doublers[channel].setFirstChannel (channel == 0);
        doublers[channel].prepareToPlay (sampleRate, samplesPerBlock);
    }

    wetBuffer.setSize (maxChannels, std::max (samplesPerBlock, 1));

    processorInfo->sampleRate = sampleRate;
    processorInfo->blockSize = (std::int16_t) samplesPerBlock;
    processorInfo->numChannels = getTotalNumInputChannels();
}

void Tarvo::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    // Until the first preparation the wet buffer has no channels.
    const auto numChannels = std::min (buffer.getNumChannels(), wetBuffer.getNumChannels());

    if (*powerValue == 0.0f || numChannels == 0)
        return;

    juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), numChannels, buffer.getNumSamples());

    silenceBrokenSamples (block);
    measure (block, inputLevels);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        doublers[channel].updateDelay (*doublingValue);
        doublers[channel].processSamples (block.getWritePointer (channel), block.getNumSamples());
    }

    applyGain (block, previousInputGain, inputGain (*inputLevelValue));
    mixInPedal (block);
    applyGain (block, previousOutputGain, outputGain (*outputLevelValue));
    measure (block, outputLevels);
}

void Tarvo::mixInPedal (juce::AudioBuffer<float>& block)
{
    const auto mode = processorInfo->mode->load();
    const auto isBypassed = *bypassValue != 0.0f;
    const auto wet = *mixValue * 0.01f, dry = 1.0f - wet;
    const auto length = block.getNumSamples();

    for (auto& clipping : clippingProcessors)
        clipping.setMode (mode);

    // An unchanged mix gets no ramp. That matters in the very first block, which at 0 % does not fade in.
    if (wet == previousWetGain)
        previousDryGain = dry;

    // A block longer than the host announced goes through the wet buffer in pieces, under one ramp.
    for (int start = 0; start < length; start += wetBuffer.getNumSamples())
    {
        const auto count = std::min (length - start, wetBuffer.getNumSamples());
        const auto from = (float) start / (float) length, to = (float) (start + count) / (float) length;

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            wetBuffer.copyFrom (channel, 0, block, channel, start, count);

        if (! isBypassed)
            runPedal (block.getNumChannels(), count);

        block.applyGainRamp (start, count, std::lerp (previousDryGain, dry, from),
                             std::lerp (previousDryGain, dry, to));

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.addFromWithRamp (channel, start, wetBuffer.getReadPointer (channel), count,
                                   std::lerp (previousWetGain, wet, from), std::lerp (previousWetGain, wet, to));
    }

    previousWetGain = wet;
    previousDryGain = dry;
}

void Tarvo::runPedal (int numChannels, int numSamples)
{
    // A circuit's sample mostly waits for its own last one. Taking one circuit at a time, with the
    // channels in turn, lets the CPU work on one channel while the other waits.
    const auto run = [&, channels = wetBuffer.getArrayOfWritePointers()] (auto&& process)
    {
        for (int i = 0; i < numSamples; ++i)
            for (int channel = 0; channel < numChannels; ++channel)
                channels[channel][i] = process (channel, channels[channel][i]);
    };

    // The input level acts here a second time, as the pedal's drive.
    run ([this] (int channel, float x)
         { return boosterProcessors[channel].processSample (x * inputGain (*inputLevelValue)); });
    run ([this] (int channel, float x) { return clippingProcessors[channel].firstStage().processAudio (x); });
    run ([this] (int channel, float x) { return clippingProcessors[channel].secondStage().processAudio (x); });
    run ([this] (int channel, float x)
         { return toneProcessors[channel].processSample (x) * volumeGain (*volumeValue); });
}
