/*
 * Makes a guitar chord as a test signal and measures signals by peak, RMS, largest difference and
 * decibels.
 */
#pragma once

#include <SyntheticGuitar.h>

#include <numeric>
#include <span>

namespace test
{
using Signal = std::vector<float>;

inline Signal powerChord (double sampleRate, double seconds, double peak)
{
    return SyntheticGuitar (2001).play ({ 40, 47, 52 }, 0.002, seconds).render (sampleRate, seconds, peak);
}

/** NaN if any sample is, so that it fails every comparison. */
inline float peakOf (std::span<const float> signal)
{
    // The order inside std::max matters: with a NaN as its first argument it returns that NaN, so
    // later samples cannot hide it.
    return std::accumulate (signal.begin(), signal.end(), 0.0f,
                            [] (float peak, float sample)
                            { return std::isnan (sample) ? sample : std::max (peak, std::abs (sample)); });
}

inline double rmsOf (std::span<const float> signal)
{
    // The 0.0 makes the sum a double. An empty signal gives 0 / 0, which is NaN.
    return std::sqrt (std::inner_product (signal.begin(), signal.end(), signal.begin(), 0.0) / (double) signal.size());
}

inline float largestDifference (std::span<const float> first, std::span<const float> second)
{
    Signal difference (first.size());
    std::ranges::transform (first, second, difference.begin(), std::minus());
    // Signals of unequal length count as infinitely different, so they fail any finite tolerance.
    return first.size() == second.size() ? peakOf (difference) : HUGE_VALF;
}

inline double decibels (double gain)
{
    return 20.0 * std::log10 (gain);
}
} // namespace test
