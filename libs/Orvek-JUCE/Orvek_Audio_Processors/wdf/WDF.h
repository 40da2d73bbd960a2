#pragma once

namespace Orvek_WDF
{
/** A port of a wave digital filter: the base of elements and adaptors.

    In every sample the adaptor first collects ReflectedWave() from all its ports and then hands
    each its IncidentWave(). Neither allocates. */
template <typename T>
class WDF
{
public:
    /** Brings R and G up to date, in this port only. */
    virtual void CalculateImpidance() = 0;
    virtual void IncidentWave (T x) = 0;
    virtual T ReflectedWave() = 0;

    /** Call after changing a value that R depends on. */
    void propagateImpedance()
    {
        for (auto* port = this; port != nullptr; port = port->parent)
            port->CalculateImpidance();
    }

    /** The voltage across the port in the last sample. */
    T portVoltage() const { return (a + b) * T (0.5); }

    T a {}; ///< incident wave
    T b {}; ///< reflected wave
    T R {}; ///< port resistance, in ohms
    T G {}; ///< port conductance
    WDF* parent = nullptr;

protected:
    ~WDF() = default;

    void setPortResistance (T ohms)
    {
        R = ohms;
        G = T (1) / R;
    }
};
} // namespace Orvek_WDF
