#pragma once

#include <algorithm>
#include <array>
#include <cmath>

/** How a circuit with a network runs at a given sample rate.

    A network only fits the port resistances that it was trained with, so the capacitors always
    run at one of the four trained rates. Far above those, the circuit runs as interleaved copies. */
struct RateSet
{
    static constexpr std::array<float, 4> trainedRates { 44100.0f, 48000.0f, 88200.0f, 96000.0f };

    explicit RateSet (float rate) : sampleRate (rate), index (choose (rate)) {}

    float baseRate() const { return trainedRates[index]; }
    bool usesTwins() const { return sampleRate > trainedRates.back(); }
    int numCopies() const { return usesTwins() ? (int) (sampleRate / baseRate()) : 1; }

    float sampleRate;
    std::size_t index; ///< into trainedRates, and into every PerRate table

private:
    static std::size_t choose (float rate)
    {
        if (rate > trainedRates.back())
            return std::fmod ((double) rate, (double) trainedRates[2]) == 0.0 ? 2 : 3;

        const auto ratio = [rate] (float trained) { return std::max (rate / trained, trained / rate); };
        return std::ranges::min_element (trainedRates, {}, ratio) - trainedRates.begin();
    }
};

/** One value for each of 44.1, 48, 88.2 and 96 kHz. */
template <typename Value>
using PerRate = std::array<Value, RateSet::trainedRates.size()>;

/** The rate that capacitors are built for, until the first reset. */
inline constexpr float designRate = 96000.0f;
