#pragma once

#include "RateSet.h"
#include "StateEquations.h"

#include <Orvek_Audio_Processors.h>

#include <string_view>

/** What the booster and the clipping stages share: a schematic on a root whose devices a network
    solves, a model for each trained rate, and a start from rest. */
template <typename Schematic, typename Network>
class NetworkCircuit : public Orvek_WDF::R_NN<float, Network, decltype (Schematic().ports()), Schematic::nodes>
{
public:
    /** The voltages across C1, C2 and C3 in the last sample. */
    std::array<float, 3> capacitorVoltages()
    {
        return { parts.C1.portVoltage(), parts.C2.portVoltage(), parts.C3.portVoltage() };
    }

protected:
    NetworkCircuit()
    {
        this->voltageIncidence = Schematic::voltageIncidence();
        this->currentIncidence = Schematic::currentIncidence();
    }

    ~NetworkCircuit() = default;

    /** Loads the model for a rate and wires the circuit to match it. Call settle() next. */
    void setUp (float sampleRate, const PerRate<std::string_view>& models)
    {
        rates = RateSet (sampleRate);
        this->network.load (std::string (models[rates.index]));

        for (auto* capacitor : capacitors())
            capacitor->setRate (rates);

        this->connect (parts.ports());
    }

    /** Puts the circuit at rest under a constant input, and returns its output voltage there.

        Uncharged coupling capacitors would thump for a second. The point must be the one that our
        network and our rounding agree on, as the stages that follow amplify it a thousandfold. */
    float settle (float input)
    {
        const auto currentsAt = [this] (const Eigen::Vector2d& voltages) -> Eigen::Vector2d
        { return this->root.currentsAt (voltages.cast<float>()).template cast<double>(); };

        const auto state = StateEquations (parts, this->root).restingState (input, currentsAt);

        for (int k = 0; auto* capacitor : capacitors())
            capacitor->charge ((float) state[k++]);

        // In single precision the circuit creeps on from there, a last bit at a time, until it sticks.
        const auto isStill = [] (auto* capacitor) { return capacitor->a == capacitor->b; };

        for (int remaining = (int) (rates.baseRate() * longestCreep); remaining > 0; --remaining)
        {
            for (int copy = 0; copy < rates.numCopies(); ++copy)
                step (input);

            if (std::ranges::all_of (capacitors(), isStill))
                break;
        }

        return parts.output.portVoltage();
    }

    /** Runs one sample, and returns the voltage across the output resistor. */
    ORVEK_FLATTEN float step (float input)
    {
        parts.input.voltage = input;
        this->root.ReflectedWave();
        this->root.IncidentWave (0.0f);
        return parts.output.portVoltage();
    }

    RateSet rates { designRate };

private:
    static constexpr float longestCreep = 0.25f; // seconds

    std::array<TwinnedCapacitor*, 3> capacitors() { return { &parts.C1, &parts.C2, &parts.C3 }; }

    Schematic parts;
};
