#pragma once

#include "RtypeBase.h"

namespace Orvek_WDF
{
/** The root of a circuit with two non-linear devices.

    A network maps the voltages that the devices would see without current to the currents that
    they draw. It stands for the solution of their implicit equation, so nothing iterates. */
template <typename T, typename Network, typename PortList>
class Rtype_NN final : public RtypeBase<T, PortList>
{
public:
    using Pair = Eigen::Vector<T, 2>;

    /** `amperesPerUnit` says what an output of 1 from the network means. */
    Rtype_NN (Network* networkToUse, T amperesPerUnit) : network (networkToUse), scale (amperesPerUnit) {}

    /** Scatters the waves that ReflectedWave() gathered. */
    void IncidentWave (T) override
    {
        x = this->timesFromPorts (S21);
        y = currentsAt (x);
        this->toPorts = this->timesFromPorts (S11) + Orvek_Maths::product (S12, y);
        this->sendToPorts();
    }

    /** The device currents, in amperes, for two open-circuit voltages. */
    Pair currentsAt (const Pair& voltages) { return scale * network->process (voltages); }

    // See DeviceScattering.
    Eigen::Matrix<T, 2, PortList::size> S21 = decltype (S21)::Zero();
    Eigen::Matrix<T, PortList::size, PortList::size> S11 = decltype (S11)::Zero();
    Eigen::Matrix<T, PortList::size, 2> S12 = decltype (S12)::Zero();

    Network* network;
    Pair x = Pair::Zero(); ///< what the network was last asked, in volts
    Pair y = Pair::Zero(); ///< its answer, in amperes
    T scale;
};
} // namespace Orvek_WDF
