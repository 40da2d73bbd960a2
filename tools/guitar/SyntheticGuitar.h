#pragma once

#include "Dice.h"

#include <algorithm>
#include <complex>
#include <numbers>
#include <vector>

/** An electric guitar, as its pickup hears it.

    A performance is a sum of decaying partials, so it renders to the same waveform at every sample
    rate. The seed chooses the instrument and the player's touch. */
class SyntheticGuitar
{
public:
    explicit SyntheticGuitar (unsigned seed) : dice (seed) {}

    /** Strums MIDI notes (40 is the low E) at `start`, and damps them `length` seconds later. */
    SyntheticGuitar& play (const std::vector<int>& notes, double start, double length)
    {
        const auto strumDelay = dice.between (0.002, 0.012);

        for (auto time = start; const auto note : notes)
        {
            pluck (440.0 * std::exp2 ((note - 69 + dice.between (-0.04, 0.04)) / 12.0), time, start + length);
            time += strumDelay;
        }

        return *this;
    }

    /** The first `seconds` of what was played, scaled to reach `peak`. */
    std::vector<float> render (double sampleRate, double seconds, double peak) const
    {
        auto loudest = 1.0e-12;

        // Measured at one rate, so that all rates get the same gain.
        for (const auto sample : synthesise (48000.0, seconds))
            loudest = std::max (loudest, std::abs (sample));

        std::vector<float> samples;

        for (const auto sample : synthesise (sampleRate, seconds))
            samples.push_back ((float) (sample * peak / loudest));

        return samples;
    }

private:
    using Complex = std::complex<double>;
    static constexpr auto pi = std::numbers::pi;

    struct Partial
    {
        Complex amplitude, growth; // amplitude * exp (growth * t)
    };

    struct String
    {
        double start, end;
        std::vector<Partial> partials;
    };

    void pluck (double pitch, double start, double end)
    {
        const auto pickPosition = dice.between (0.08, 0.3);
        const auto stiffness = dice.logBetween (1.0e-5, 1.0e-4);
        const auto strength = dice.between (0.6, 1.0);
        const auto decay = dice.logBetween (0.8, 4.0);

        String string { start, end, {} };

        for (auto k = 1.0; k * pitch < 9000.0; ++k)
        {
            const auto frequency = k * pitch * std::sqrt (1.0 + stiffness * k * k);
            const auto level = strength * std::sin (pi * k * pickPosition) * std::sin (pi * k * pickupPosition) / k;
            const auto ratio = frequency / pickupResonance;
            const auto pickup = 1.0 / Complex (1.0 - ratio * ratio, ratio / pickupQ);

            string.partials.push_back ({ level * pickup * std::polar (1.0, dice.between (-0.5, 0.5)),
                                         { -decay - 1.2e-6 * frequency * frequency, 2.0 * pi * frequency } });
        }

        strings.push_back (string);
    }

    std::vector<double> synthesise (double sampleRate, double seconds) const
    {
        constexpr auto attack = 0.001, release = 0.03;
        std::vector<double> sum ((std::size_t) (seconds * sampleRate));

        for (auto [start, end, partials] : strings)
        {
            const auto first = std::ceil (start * sampleRate);
            const auto last = std::min ((end + release) * sampleRate, (double) sum.size());

            // From here on each partial is a phasor, and its growth the turn that it takes per sample.
            for (auto& [amplitude, growth] : partials)
            {
                amplitude *= std::exp (growth * (first / sampleRate - start));
                growth = std::exp (growth / sampleRate);
            }

            for (auto n = first; n < last; ++n)
            {
                const auto time = n / sampleRate;
                const auto envelope = fade ((time - start) / attack) * fade ((end + release - time) / release);

                for (auto& [amplitude, growth] : partials)
                {
                    sum[(std::size_t) n] += envelope * amplitude.real();
                    amplitude *= growth;
                }
            }
        }

        return sum;
    }

    static double fade (double progress) { return progress < 1.0 ? 0.5 - 0.5 * std::cos (pi * progress) : 1.0; }

    Dice dice;
    const double pickupPosition = dice.between (0.06, 0.25);
    const double pickupResonance = dice.logBetween (2200.0, 4500.0);
    const double pickupQ = dice.between (1.0, 2.2);
    std::vector<String> strings;
};
