#pragma once

#include "Circuit.h"
#include "Rtype_NN.h"
#include "Scattering.h"

namespace Orvek_WDF
{
/** The base of a circuit with two non-linear devices, at ports 0 and 1, whose currents a network
    gives in milliamperes. The linear elements take the ports from 2 on. */
template <typename T, typename Network, typename PortList, int Nodes>
class R_NN : public Circuit<T>
{
protected:
    static constexpr int linearPorts = PortList::size, numPorts = linearPorts + 2;

    ~R_NN() = default;

    /** Hangs the elements on the root and computes its matrices from their present resistances. */
    void connect (const PortList& ports)
    {
        root.connect (ports);
        Matrices (root.S21, root.S11, root.S12, ports.resistances (T (deviceResistance), T (deviceResistance)));
    }

    void Matrices (Eigen::Matrix<T, 2, linearPorts>& S21, Eigen::Matrix<T, linearPorts, linearPorts>& S11,
                   Eigen::Matrix<T, linearPorts, 2>& S12, const std::array<T, numPorts>& portResistances) const
    {
        const DeviceScattering<linearPorts> exact (
            scatteringMatrix (voltageIncidence, currentIncidence, portResistances));

        S21 = exact.S21.template cast<T>();
        S11 = exact.S11.template cast<T>();
        S12 = exact.S12.template cast<T>();
    }

    Network network;
    Rtype_NN<T, Network, PortList> root { &network, T (0.001) };
    Incidence<Nodes, numPorts> voltageIncidence, currentIncidence; ///< set by the circuit, before connect()
};
} // namespace Orvek_WDF
