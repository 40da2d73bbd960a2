#pragma once

#include "Stage.h"

#include <SyntheticGuitar.h>

/** A short phrase played through the pedal with its devices solved exactly. */
struct Take
{
    std::array<double, 3> inputGains;                     ///< before each stage: the sustain pot follows the booster
    std::array<std::vector<double>, 4> signals;           ///< the input, and then each stage's output
    std::array<std::vector<Eigen::Vector2d>, 3> voltages; ///< what each stage's network would be asked
};

/** A note or a chord, and a second one that meets the capacitors as the first has left them. */
inline SyntheticGuitar improvise (unsigned seed, double seconds)
{
    const std::vector<std::vector<int>> shapes {
        { 0 }, { 0 }, { 12 }, { 0, 7 }, { 0, 7, 12 }, { 0, 7, 12, 16, 19, 24 }
    };

    Dice dice (seed);
    SyntheticGuitar guitar (seed);

    for (const auto start : { 0.001, seconds * dice.between (0.4, 0.7) })
    {
        auto notes = shapes[dice.below (shapes.size())];

        for (const auto root = 38 + dice.below (26); auto& note : notes)
            note += root;

        guitar.play (notes, start, seconds * dice.between (0.15, 0.5));
    }

    return guitar;
}

inline Take record (const Pedal& pedal, const std::vector<float>& input, double sustain)
{
    Take take { { 1.0, (std::pow (81.0, sustain) - 1.0) / 80.0, 1.0 }, {}, {} };
    take.signals[0].assign (input.begin(), input.end());

    for (std::size_t k = 0; k < pedal.size(); ++k)
    {
        auto solver = pedal[k].solver();
        Eigen::Vector2d asked;
        const auto exact = [&] (const Eigen::Vector2d& p) { return solver (asked = p).currents; };

        Simulation simulation (pedal[k], exact);

        for (const auto x : take.signals[k])
        {
            take.signals[k + 1].push_back (simulation.process (take.inputGains[k] * x, exact));
            take.voltages[k].push_back (asked);
        }
    }

    return take;
}

/** Guitar at every level, and then signals that no guitar makes: a network that has never met them
    may turn unstable on them. */
inline std::vector<Take> recordTakes (const Pedal& pedal, float sampleRate)
{
    constexpr double loudest = BoosterSchematic::largestInput;
    std::vector<Take> takes;

    const auto addGuitar = [&] (double seconds, double peak, double sustain)
    {
        const auto guitar = improvise ((unsigned) takes.size(), seconds);
        takes.push_back (record (pedal, guitar.render (sampleRate, seconds, peak), sustain));
    };

    const auto addWave = [&] (auto&& shapeAt)
    {
        std::vector<float> input ((std::size_t) (0.15f * sampleRate));

        for (std::size_t n = 0; n < input.size(); ++n)
            input[n] = (float) (loudest * shapeAt ((double) n / sampleRate));

        takes.push_back (record (pedal, input, 0.5));
    };

    for (int n = 0; n < 15; ++n)
        addGuitar (0.1, 0.01 * std::pow (150.0, n / 14.0), std::array { 0.07, 0.5, 1.0 }[n % 3]);

    // Hardest of all: full sustain lays bare how the booster recovers from clipping.
    for (int n = 0; n < 16; ++n)
        addGuitar (0.4, 0.25 * std::pow (7.0, n / 15.0), 1.0);

    for (const auto peak : { 2.5, 4.0, 8.0, loudest })
        addGuitar (0.2, peak, 0.7);

    Dice dice (0);
    addWave ([&] (double) { return dice.between (-1.0, 1.0); });

    for (const auto hertz : { 5.0, -5.0, 700.0 })
        addWave ([=] (double time) { return std::tanh (50.0 * std::sin (2.0 * std::numbers::pi * hertz * time)); });

    return takes;
}
