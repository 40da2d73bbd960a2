#pragma once

#include "RateSet.h"
#include "StateEquations.h"

#include <Orvek_Audio_Processors.h>

#include <string_view>

/** What the booster and the clipping stages share: a schematic on a root whose devices a network
    solves, a model for each trained rate, and a start from rest.

    The circuit runs as its deviation from rest. Around several volts, single precision would lose
    the last small steps of a discharge, and leave millivolts for the next stages to amplify. */
template <typename Schematic, typename Network>
class NetworkCircuit : public Orvek_WDF::R_NN<float, Network, decltype (Schematic().ports()), Schematic::nodes>
{
public:
    /** The voltages across C1, C2 and C3 in the last sample. */
    std::array<float, 3> capacitorVoltages() const
    {
        // C2 couples the input, so it takes up the input's DC.
        return { restingState[0] + parts.C1.portVoltage(), restingState[1] - restingInput + parts.C2.portVoltage(),
                 restingState[2] + parts.C3.portVoltage() };
    }

protected:
    NetworkCircuit()
    {
        this->voltageIncidence = Schematic::voltageIncidence();
        this->currentIncidence = Schematic::currentIncidence();
        parts.supply.voltage = 0.0f; // a battery never deviates
    }

    ~NetworkCircuit() = default;

    /** Loads the model for a rate, wires the circuit to match it and puts it at rest under silence.
        Returns the voltage across the output resistor there. */
    float setUp (float sampleRate, const PerRate<std::string_view>& models)
    {
        rates = RateSet (sampleRate);
        this->network.load (std::string (models[rates.index]));

        for (auto* capacitor : { &parts.C1, &parts.C2, &parts.C3 })
            capacitor->reset (rates);

        this->connect (parts.ports());
        return settle();
    }

    /** Runs one sample, and returns how far the voltage across the output resistor is from rest. */
    ORVEK_FLATTEN float step (float input)
    {
        parts.input.voltage = input - restingInput;
        this->root.ReflectedWave();
        this->root.IncidentWave (0.0f);
        return parts.output.portVoltage();
    }

    RateSet rates { designRate };
    float restingInput = 0.0f;

private:
    /** Finds where the circuit rests with its battery and with our own network in the loop. */
    float settle()
    {
        const auto currentsAt = [this] (const Eigen::Vector2d& voltages) -> Eigen::Vector2d
        { return this->root.currentsAt (voltages.cast<float>()).template cast<double>(); };

        Schematic powered;
        const StateEquations equations (powered, this->root);
        const auto rest = equations.solve (equations.restingState (currentsAt), 0.0, currentsAt);

        this->network.moveOriginTo ((equations.openCircuit * rest.template head<5>()).template cast<float>());
        restingState = rest.template head<3>().template cast<float>();
        restingInput = 0.0f;
        return (float) equations.output.dot (rest);
    }

    Schematic parts;
    Eigen::Vector3f restingState = Eigen::Vector3f::Zero();
};
