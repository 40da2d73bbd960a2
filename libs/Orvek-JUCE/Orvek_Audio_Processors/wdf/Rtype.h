#pragma once

#include "RtypeBase.h"

namespace Orvek_WDF
{
/** The root of a linear circuit. */
template <typename T, typename PortList>
class Rtype final : public RtypeBase<T, PortList>
{
public:
    using Matrix = Eigen::Matrix<T, PortList::size, PortList::size>;

    /** Scatters the waves that ReflectedWave() gathered. */
    void IncidentWave (T) override
    {
        this->toPorts = this->timesFromPorts (S);
        this->sendToPorts();
    }

    Matrix S = Matrix::Zero();
};
} // namespace Orvek_WDF
