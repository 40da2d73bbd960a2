#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace host
{
/** A piece of audio in memory. */
struct Clip
{
    juce::AudioBuffer<float> audio;
    double sampleRate;
};

/** A few seconds of synthesised guitar, the same on every channel. */
Clip guitarClip (int numChannels = 1);
} // namespace host
