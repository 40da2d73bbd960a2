#pragma once

#include <Eigen/Dense>

#include <algorithm>

/** One sample of a schematic, boiled down to what changes, in double precision.

    The state is the three capacitors' waves. With u the input voltage and i the device currents,
    every result is one matrix times the vector (state, u, 1, i). */
struct StateEquations
{
    using Variables = Eigen::Vector<double, 7>;

    /** Reads a schematic through the S21, S11 and S12 that were computed for it. */
    template <typename Schematic, typename Scattering>
    StateEquations (Schematic& parts, const Scattering& scattering)
    {
        const auto ports = parts.ports();
        const std::array capacitors { ports.indexOf (parts.C1), ports.indexOf (parts.C2), ports.indexOf (parts.C3) };

        // Resistors reflect nothing, so five waves are all that enters the root.
        Eigen::Matrix<double, decltype (ports)::size, 5> waves = decltype (waves)::Zero();
        waves (capacitors, Eigen::seqN (0, 3)).setIdentity();
        waves (ports.indexOf (parts.input), 3) = 1.0;
        waves (ports.indexOf (parts.supply), 4) = parts.supply.voltage;

        Eigen::Matrix<double, decltype (ports)::size, 7> returned;
        returned << scattering.S11.template cast<double>() * waves, scattering.S12.template cast<double>();

        openCircuit = scattering.S21.template cast<double>() * waves;
        nextState = returned (capacitors, Eigen::all);
        output = 0.5 * returned.row (ports.indexOf (parts.output));
        nominalState << parts.C1.nominalCharge, parts.C2.nominalCharge, parts.C3.nominalCharge;
    }

    /** The variables of one sample. `currentsAt` maps open-circuit voltages to device currents. */
    template <typename Devices>
    Variables solve (const Eigen::Vector3d& state, double input, Devices&& currentsAt) const
    {
        Variables variables;
        variables.head<5>() << state, input, 1.0;
        variables.tail<2>() = currentsAt (Eigen::Vector2d (openCircuit * variables.head<5>()));
        return variables;
    }

    /** The state that silence leaves unchanged, by Newton's method. */
    template <typename Devices>
    Eigen::Vector3d restingState (Devices&& currentsAt) const
    {
        // Wide enough that the rounding noise of a network in single precision does not drown the slope.
        constexpr auto probe = 0.004;

        // Each step goes only as far as the circuit itself would in this time. A capacitor behind diodes
        // that do not conduct hardly moves at all, and full steps would let rounding throw it about.
        constexpr auto samplesPerStep = 1.0e4;

        const auto drift = [&] (const Eigen::Vector3d& state) -> Eigen::Vector3d
        { return nextState * solve (state, 0.0, currentsAt) - state; };

        Eigen::Vector3d state = nominalState;

        for (int iteration = 0; iteration < 6; ++iteration)
        {
            Eigen::Matrix3d slope;

            for (int k = 0; k < 3; ++k)
            {
                const Eigen::Vector3d step = probe * Eigen::Vector3d::Unit (k);
                slope.col (k) = (drift (state + step) - drift (state - step)) / (2.0 * probe);
            }

            state += (Eigen::Matrix3d::Identity() / samplesPerStep - slope).inverse() * drift (state);
        }

        return state;
    }

    Eigen::Matrix<double, 2, 5> openCircuit; ///< the devices' voltages while they draw no current
    Eigen::Matrix<double, 3, 7> nextState;
    Eigen::Matrix<double, 1, 7> output; ///< the voltage across the output resistor
    Eigen::Vector3d nominalState;
};
