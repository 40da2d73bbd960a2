#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Orvek_JUCE
{
/** What the processor shares with its editor. Any thread may read it. */
struct ProcessorInfo
{
    /** The linear RMS of the last block, left and right. In mono both hold the one channel. */
    using Levels = std::array<std::atomic<float>, 2>;

    /** The only values that mode ever holds. */
    static constexpr int highQuality = 1;
    static constexpr int lowLatency = 2;

    ProcessorInfo (juce::AudioProcessorValueTreeState& parameters, Levels& input, Levels& output)
        : valueTreeState (&parameters),
          inputLevels (&input),
          outputLevels (&output)
    {}

    juce::AudioProcessorValueTreeState* const valueTreeState;
    const std::unique_ptr<std::atomic<int>> mode = std::make_unique<std::atomic<int>> (highQuality);
    Levels* const inputLevels;
    Levels* const outputLevels;

    // As of the last preparation.
    std::atomic<int> numChannels { 2 };
    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<std::int16_t> blockSize { 512 };
};
} // namespace Orvek_JUCE
