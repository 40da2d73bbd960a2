#pragma once

#include "Circuit.h"
#include "Rtype.h"
#include "Scattering.h"

namespace Orvek_WDF
{
/** The base of a linear circuit whose elements all hang on one root. */
template <typename T, typename PortList, int Nodes>
class R : public Circuit<T>
{
protected:
    static constexpr int numPorts = PortList::size;

    ~R() = default;

    /** Hangs the elements on the root and computes its matrix from their present resistances. */
    void connect (const PortList& ports)
    {
        root.connect (ports);
        Matrices (root.S, ports.resistances());
    }

    void Matrices (Eigen::Matrix<T, numPorts, numPorts>& S, const std::array<T, numPorts>& portResistances) const
    {
        S = scatteringMatrix (incidence, incidence, portResistances).template cast<T>();
    }

    Rtype<T, PortList> root;
    Incidence<Nodes, numPorts> incidence; ///< set by the circuit, before connect()
};
} // namespace Orvek_WDF
