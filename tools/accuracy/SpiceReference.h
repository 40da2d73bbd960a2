#pragma once

#include <vector>

/** What ngspice makes of pedal.cir for one input signal. */
class SpiceReference
{
public:
    /** The rate of the input, and of the simulator's longest step: 2.5 microseconds. */
    static constexpr double sampleRate = 400000.0;

    /** Runs ngspice. Throws std::runtime_error if that fails. */
    SpiceReference (const std::vector<float>& input, double sustain, double tone);

    /** The output at the first `count` sampling instants of a rate, less its value at rest. */
    std::vector<float> sampled (double rate, std::size_t count) const;

private:
    std::vector<double> output;
};

/** The energy of the difference over the energy of the reference. */
double errorToSignal (const std::vector<float>& signal, const std::vector<float>& reference);
