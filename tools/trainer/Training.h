#pragma once

#include "CircuitCost.h"
#include "PointCost.h"

template <typename Network>
struct Candidate
{
    Network network;
    double cost;
};

template <typename Network>
void keepBest (std::vector<Candidate<Network>>& candidates, int count)
{
    std::ranges::sort (candidates, {}, &Candidate<Network>::cost);
    candidates.resize (count);
}

/** Networks this small are full of local minima, so the search starts many times, and then keeps
    giving single units of the best networks a second chance. */
template <typename Network>
std::vector<Candidate<Network>> search (const PointCost& points, Dice& dice, int redrawsPerRound)
{
    constexpr int hiddenLayers = Network::numLayers - 1;
    std::vector<Candidate<Network>> candidates (32);

    for (auto& [network, cost] : candidates)
    {
        for (int layer = 0; layer < hiddenLayers; ++layer)
            for (int unit = 0; unit < Network::unitsPerLayer; ++unit)
                network.redrawUnit (layer, unit, points.anyVoltages (dice), dice);

        cost = minimise (network, points, 60);
    }

    for (const auto survivors : { 10, 6 })
    {
        keepBest (candidates, survivors);

        for (auto& [network, cost] : candidates)
        {
            for (int attempt = 0; attempt < redrawsPerRound; ++attempt)
            {
                auto trial = network;
                const auto layer = dice.below (hiddenLayers);
                const auto unit = dice.below (Network::unitsPerLayer);
                trial.redrawUnit (layer, unit, points.anyVoltages (dice), dice);

                if (const auto trialCost = minimise (trial, points, 40); trialCost < cost)
                    std::tie (network, cost) = std::tuple (trial, trialCost);
            }

            cost = minimise (network, points, 200);
        }
    }

    return candidates;
}

/** Tunes each candidate on what is heard, the pedal's output, and returns the best. The points stay
    in the cost, to hold the network in shape where the takes say little. */
template <typename Network>
Network polish (std::vector<Candidate<Network>> candidates, const PointCost& points, const CircuitCost& circuit,
                int iterations)
{
    const auto both = [&] (const Network& network, NormalEquations* equations)
    {
        NormalEquations ofPoints (Network::numParameters);
        const auto pointError = std::sqrt (points (network, equations != nullptr ? &ofPoints : nullptr));

        if (equations != nullptr)
            equations->add (ofPoints, 0.5 / pointError);

        return pointError + circuit (network, equations);
    };

    for (const auto survivors : { 3, 1 })
    {
        for (auto& [network, cost] : candidates)
            cost = minimise (network, both, iterations);

        keepBest (candidates, survivors);
    }

    if (! std::isfinite (candidates.front().cost))
        throw std::runtime_error ("no candidate keeps the circuit stable");

    return candidates.front().network;
}
