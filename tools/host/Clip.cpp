#include "Clip.h"

#include <SyntheticGuitar.h>

namespace host
{
namespace
{
/** Power chords, a short lick and a chord left to ring, at the level of a passive pickup. */
std::vector<float> playRiff (double sampleRate)
{
    constexpr auto seconds = 5.0, peak = 0.3;

    return SyntheticGuitar (1)
        .play ({ 40, 47, 52 }, 0.0, 0.7)
        .play ({ 43, 50, 55 }, 0.75, 0.2)
        .play ({ 45, 52, 57 }, 1.0, 0.7)
        .play ({ 62 }, 1.75, 0.2)
        .play ({ 59 }, 2.0, 0.2)
        .play ({ 55 }, 2.25, 0.2)
        .play ({ 40, 47, 52 }, 2.5, 2.2)
        .render (sampleRate, seconds, peak);
}
} // namespace

Clip guitarClip (int numChannels)
{
    constexpr auto sampleRate = 48000.0;
    const auto samples = playRiff (sampleRate);
    Clip clip { { numChannels, static_cast<int> (samples.size()) }, sampleRate };

    for (int channel = 0; channel < numChannels; ++channel)
        clip.audio.copyFrom (channel, 0, samples.data(), clip.audio.getNumSamples());

    return clip;
}
} // namespace host
