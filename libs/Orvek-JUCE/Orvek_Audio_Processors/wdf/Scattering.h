#pragma once

#include <Eigen/Dense>

// How waves scatter in a connection network. All in double: conductances here span six decades, and
// the rounding of single precision would move a circuit's operating point by millivolts.

namespace Orvek_WDF
{
/** Which nodes each port's voltage is made of (or its current flows through): a column to a port. */
template <int Nodes, int Ports>
using Incidence = Eigen::Matrix<double, Nodes, Ports>;

/** Builds an incidence matrix from a table with one line to a port. */
template <int Ports, int Nodes>
Incidence<Nodes, Ports> incidenceOfPorts (const int (&table)[Ports][Nodes])
{
    return Eigen::Map<const Eigen::Matrix<int, Nodes, Ports>> (&table[0][0]).template cast<double>();
}

/** The matrix that turns the waves entering the network into those leaving it.
    The two incidence matrices differ only where the network holds a nullor. */
template <int Nodes, int Ports, typename Resistances>
Eigen::Matrix<double, Ports, Ports> scatteringMatrix (const Incidence<Nodes, Ports>& voltageIncidence,
                                                      const Incidence<Nodes, Ports>& currentIncidence,
                                                      const Resistances& portResistances)
{
    auto weighted = currentIncidence;

    for (int port = 0; port < Ports; ++port)
        weighted.col (port) /= (double) portResistances[port];

    const Eigen::Matrix<double, Nodes, Nodes> admittance = weighted * voltageIncidence.transpose();

    return 2.0 * voltageIncidence.transpose() * admittance.inverse() * weighted
           - Eigen::Matrix<double, Ports, Ports>::Identity();
}

/** The port resistance given to a non-linear device. It cancels out of every result. */
inline constexpr float deviceResistance = 1000.0f;

/** A network whose first two ports hold non-linear devices, seen in terms of their currents.

    With w the waves from the linear ports and i the currents into the devices, the devices see
    the voltages S21 w + K i, and the linear ports get back S11 w + S12 i. */
template <int LinearPorts>
struct DeviceScattering
{
    explicit DeviceScattering (const Eigen::Matrix<double, LinearPorts + 2, LinearPorts + 2>& S)
    {
        const Eigen::Matrix2d identity = Eigen::Matrix2d::Identity();
        const Eigen::Matrix2d Z = (identity - S.template topLeftCorner<2, 2>()).inverse();
        const auto fromDevices = S.template bottomLeftCorner<LinearPorts, 2>();

        S21 = Z * S.template topRightCorner<2, LinearPorts>();
        S11 = S.template bottomRightCorner<LinearPorts, LinearPorts>() + fromDevices * S21;
        S12 = -2.0 * deviceResistance * fromDevices * Z;
        K = -deviceResistance * (2.0 * Z - identity);
    }

    Eigen::Matrix<double, 2, LinearPorts> S21;
    Eigen::Matrix<double, LinearPorts, LinearPorts> S11;
    Eigen::Matrix<double, LinearPorts, 2> S12;
    Eigen::Matrix2d K;
};
} // namespace Orvek_WDF
