#pragma once

#include "WDF.h"

#include <algorithm>
#include <vector>

namespace Orvek_WDF
{
/** Absorbs every wave. */
template <typename T>
class Resistor final : public WDF<T>
{
public:
    explicit Resistor (T ohms) : resistance (ohms) { CalculateImpidance(); }

    void CalculateImpidance() override { this->setPortResistance (resistance); }
    void IncidentWave (T x) override { this->a = x; }
    T ReflectedWave() override { return T (0); }

    T resistance;
};

/** A voltage source behind a series resistance. */
template <typename T>
class ResistiveVoltage final : public WDF<T>
{
public:
    ResistiveVoltage (T ohms, T volts) : resistance (ohms), voltage (volts) { CalculateImpidance(); }

    void CalculateImpidance() override { this->setPortResistance (resistance); }
    void IncidentWave (T x) override { this->a = x; }
    T ReflectedWave() override { return this->b = voltage; }

    T resistance, voltage;
};

/** The port resistance that the bilinear transform gives a capacitor. */
template <typename T>
T capacitorResistance (T farads, T sampleRate)
{
    return (T) (1.0 / ((double) farads * (2.0 * (double) sampleRate)));
}

/** Returns each wave one sample later. At rest, `state` is the voltage across it. */
template <typename T>
class Capacitor final : public WDF<T>
{
public:
    Capacitor (T farads, T rate) : capacitance (farads), sampleRate (rate) { CalculateImpidance(); }

    void CalculateImpidance() override { this->setPortResistance (capacitorResistance (capacitance, sampleRate)); }
    void IncidentWave (T x) override { this->a = state = x; }
    T ReflectedWave() override { return this->b = state; }

    T capacitance, sampleRate;
    T state {};
};

/** A capacitor for `baseSampleRate` that returns each wave `delayLength` samples later.

    A circuit of these, run at N times the base rate, is N interleaved copies of the base-rate
    circuit, so a network trained for that rate still fits. */
template <typename T>
class Capacitor_for_NN final : public WDF<T>
{
public:
    Capacitor_for_NN (T farads, T rate) : capacitance (farads), sampleRate (rate), baseSampleRate (rate)
    {
        CalculateImpidance();
    }

    void CalculateImpidance() override { this->setPortResistance (capacitorResistance (capacitance, baseSampleRate)); }

    void IncidentWave (T x) override
    {
        if (delayLength > 1)
        {
            std::copy (fifo.begin() + 1, fifo.end(), fifo.begin());
            fifo.back() = x;
            x = fifo.front();
        }

        this->a = state = x;
    }

    T ReflectedWave() override { return this->b = state; }

    T capacitance, sampleRate, baseSampleRate;
    T state {};
    int delayLength = 1;
    std::vector<T> fifo; ///< must hold `delayLength` values when that is more than 1
};
} // namespace Orvek_WDF
