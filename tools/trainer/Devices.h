#pragma once

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <stdexcept>

/** Two non-linear ports, each a p-n junction whose current may also flow through the other port. */
struct Devices
{
    static constexpr double thermalVoltage = 0.025865;

    /** An NPN transistor after Ebers and Moll: (V_BC, V_BE) to (-I_C, I_E). */
    static Devices transistor()
    {
        constexpr auto forwardBeta = 500.0, reverseBeta = 4.0;
        return { 7.3e-15, thermalVoltage,
                 Eigen::Matrix2d { { 1.0 + 1.0 / reverseBeta, -1.0 }, { -1.0, 1.0 + 1.0 / forwardBeta } } };
    }

    /** Two silicon diodes. */
    static Devices diodes() { return { 2.52e-9, 1.752 * thermalVoltage, Eigen::Matrix2d::Identity() }; }

    double saturationCurrent, emissionVoltage;
    Eigen::Matrix2d coupling; ///< from junction currents to port currents
};

/** The device currents for some open-circuit voltages, and their derivatives by those voltages. */
struct Response
{
    Eigen::Vector2d currents;
    Eigen::Matrix2d slope;
};

/** Solves v = p + K i (v) by Newton's method: the function that the networks have to learn. */
class ExactSolver
{
public:
    ExactSolver (const Devices& devicesToSolve, const Eigen::Matrix2d& impedance)
        : devices (devicesToSolve),
          K (impedance)
    {}

    Response operator() (const Eigen::Vector2d& p)
    {
        for (int iteration = 0; iteration < 200; ++iteration)
        {
            const Eigen::Array2d junctions = devices.saturationCurrent * (v.array() / devices.emissionVoltage).exp();
            const Eigen::Vector2d i = devices.coupling * (junctions - devices.saturationCurrent).matrix();
            const Eigen::Matrix2d conductance =
                devices.coupling * (junctions / devices.emissionVoltage).matrix().asDiagonal();
            const Eigen::Matrix2d inverse = (Eigen::Matrix2d::Identity() - K * conductance).inverse();
            const Eigen::Vector2d step = inverse * (p + K * i - v);

            if (step.cwiseAbs().maxCoeff() < 1.0e-6)
                return { i + conductance * step, conductance * inverse };

            v = v.binaryExpr (step, [this] (double volts, double change) { return advance (volts, change); });
        }

        throw std::runtime_error ("the device equations did not converge");
    }

private:
    /** A full step up a junction's exponential would overshoot by many decades. */
    double advance (double volts, double change) const
    {
        const auto knee = std::max (volts, devices.emissionVoltage * std::log (1.0e-6 / devices.saturationCurrent));
        const auto excess = volts + change - knee;
        return excess > 0.0 ? knee + devices.emissionVoltage * std::log1p (excess / devices.emissionVoltage)
                            : volts + change;
    }

    Devices devices;
    Eigen::Matrix2d K;
    Eigen::Vector2d v = Eigen::Vector2d::Zero(); // the last solution, where the next search starts
};
