#pragma once

#include <PresetTestSupport.h>
#include <Signals.h>

namespace test
{
inline const auto chord = powerChord (48000.0, 0.2, 0.25);

/** A prepared pedal, and a host's way of playing through it. */
struct Rig : Pedal
{
    using Settings = std::initializer_list<std::pair<const char*, float>>;
    using Stereo = std::array<Signal, 2>;

    static constexpr int blockSize = 512;

    explicit Rig (Settings settings = {}, double rate = 48000.0, int channels = 2) : numChannels (channels)
    {
        for (const auto& [id, value] : settings)
            set (id, value);

        processor->setPlayConfigDetails (channels, channels, rate, blockSize);
        processor->prepareToPlay (rate, blockSize);
    }

    /** Lets the first block's fade-in pass. */
    Rig& started()
    {
        play (Signal (blockSize));
        return *this;
    }

    /** Plays the channels in blocks of the given lengths, in turn. */
    Stereo playStereo (Stereo audio, const std::vector<int>& lengths = { blockSize })
    {
        const std::array channels { audio[0].data(), audio[1].data() };
        const auto total = (int) audio[0].size();
        juce::MidiBuffer midi;

        for (int start = 0, turn = 0; start < total; ++turn)
        {
            juce::AudioBuffer<float> block (channels.data(), numChannels, start,
                                            std::min (lengths[turn % lengths.size()], total - start));
            processor->processBlock (block, midi);
            start += block.getNumSamples();
        }

        return audio;
    }

    /** Plays a signal on every channel, and returns the first. */
    Signal play (const Signal& input, const std::vector<int>& lengths = { blockSize })
    {
        return playStereo ({ input, input }, lengths)[0];
    }

    int numChannels;
};
} // namespace test
