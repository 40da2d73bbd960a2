#pragma once

#include "Devices.h"

#include <BoosterSchematic.h>
#include <ClippingSchematic.h>
#include <StateEquations.h>

/** One of the pedal's circuits at one rate, wired as the plug-in wires it. */
struct Stage
{
    template <typename Schematic>
    static Stage of (float sampleRate, const Devices& devices, double outputGain)
    {
        Schematic parts;

        for (auto* capacitor : { &parts.C1, &parts.C2, &parts.C3 })
            capacitor->reset (RateSet (sampleRate));

        using namespace Orvek_WDF;
        const auto ports = parts.ports();
        const auto resistances = ports.resistances (deviceResistance, deviceResistance);
        const DeviceScattering<decltype (ports)::size> scattering (
            scatteringMatrix (Schematic::voltageIncidence(), Schematic::currentIncidence(), resistances));

        StateEquations equations (parts, scattering);
        equations.output *= outputGain;
        return { equations, devices, scattering.K };
    }

    template <typename Which>
    static Stage clipping (float sampleRate)
    {
        return of<ClippingSchematic<Which>> (sampleRate, Devices::diodes(), Which::values.outputGain);
    }

    ExactSolver solver() const { return { devices, K }; }

    StateEquations equations;
    Devices devices;
    Eigen::Matrix2d K;
};

/** The booster and the two clipping stages. */
using Pedal = std::array<Stage, 3>;

inline Pedal makePedal (float sampleRate)
{
    return { Stage::of<BoosterSchematic> (sampleRate, Devices::transistor(), 1.0),
             Stage::clipping<FirstClippingStage> (sampleRate), Stage::clipping<SecondClippingStage> (sampleRate) };
}

/** A stage in motion, from rest. Its output leaves out the DC, which the next stage would block. */
class Simulation
{
public:
    /** `currentsAt` stands for the devices, here and in process(). */
    template <typename Currents>
    Simulation (const Stage& stage, Currents&& currentsAt)
        : equations (stage.equations),
          state (equations.restingState (currentsAt))
    {
        restingOutput = process (0.0, currentsAt);
    }

    template <typename Currents>
    double process (double input, Currents&& currentsAt)
    {
        const auto variables = equations.solve (state, input, currentsAt);
        state = equations.nextState * variables;
        return equations.output.dot (variables) - restingOutput;
    }

private:
    const StateEquations& equations;
    Eigen::Vector3d state;
    double restingOutput = 0.0;
};
