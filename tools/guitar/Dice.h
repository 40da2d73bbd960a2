#pragma once

#include <cmath>
#include <cstddef>
#include <random>

/** Seeded random numbers that, unlike the standard distributions, are the same in every library. */
class Dice
{
public:
    explicit Dice (unsigned seed) : engine (seed) {}

    double between (double low, double high) { return low + (high - low) * (double) engine() / 4294967296.0; }

    /** Evenly spread on a logarithmic scale. */
    double logBetween (double low, double high) { return low * std::pow (high / low, between (0.0, 1.0)); }

    int below (std::size_t count) { return (int) (engine() % count); }

private:
    std::mt19937 engine;
};
