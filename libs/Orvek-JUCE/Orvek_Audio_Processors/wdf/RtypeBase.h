#pragma once

#include "../maths/Product.h"
#include "Ports.h"

namespace Orvek_WDF
{
/** The root adaptor of a circuit: gathers the waves of its Ports and deals them out again. */
template <typename T, typename PortList>
class RtypeBase : public WDF<T>
{
public:
    using Waves = Eigen::Vector<T, PortList::size>;

    /** Becomes the parent of the elements. */
    void connect (const PortList& portsToUse)
    {
        ports = portsToUse;
        ports.forEach ([this] (auto& element, int) { element.parent = this; });
    }

    /** A root has no port of its own. */
    void CalculateImpidance() final {}

    T ReflectedWave() final
    {
        // Asking all before storing any spares reading them back: an element's store might have hit them.
        std::array<T, PortList::size> waves;
        ports.forEach ([&] (auto& element, int port) { waves[port] = element.ReflectedWave(); });
        ports.forEach ([&] (auto&, int port) { fromPorts[port] = waves[port]; });
        toPorts.setZero();
        return T (0);
    }

    Waves fromPorts = Waves::Zero();
    Waves toPorts = Waves::Zero();
    PortList ports;

protected:
    ~RtypeBase() = default;

    template <typename Matrix>
    auto timesFromPorts (const Matrix& matrix) const
    {
        return Orvek_Maths::sparseProduct<PortList::reflecting> (matrix, fromPorts);
    }

    void sendToPorts()
    {
        ports.forEach ([this] (auto& element, int port) { element.IncidentWave (toPorts[port]); });
    }
};
} // namespace Orvek_WDF
