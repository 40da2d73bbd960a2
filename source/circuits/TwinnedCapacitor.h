#pragma once

#include "RateSet.h"

#include <wdf/Elements.h>

/** One port that is a plain capacitor up to 96 kHz, and its delayed twin above. */
class TwinnedCapacitor final : public Orvek_WDF::WDF<float>
{
public:
    /** `nominalVolts` is what it holds at rest with ideal devices; the search for our own value starts there. */
    TwinnedCapacitor (float farads, float nominalVolts)
        : nominalCharge (nominalVolts),
          plain (farads, designRate),
          twin (farads, designRate)
    {
        CalculateImpidance();
    }

    /** Sets it up for a rate, without charge. Allocates. */
    void reset (const RateSet& rates)
    {
        usesTwin = rates.usesTwins();
        plain.sampleRate = twin.baseSampleRate = rates.baseRate();
        twin.sampleRate = rates.sampleRate;
        twin.delayLength = rates.numCopies();
        twin.fifo.assign (twin.delayLength, 0.0f);
        a = b = plain.state = twin.state = 0.0f;
        propagateImpedance();
    }

    void CalculateImpidance() override
    {
        plain.CalculateImpidance();
        twin.CalculateImpidance();
        setPortResistance (usesTwin ? twin.R : plain.R);
    }

    void IncidentWave (float x) override
    {
        a = x;
        usesTwin ? twin.IncidentWave (x) : plain.IncidentWave (x);
    }

    float ReflectedWave() override { return b = usesTwin ? twin.ReflectedWave() : plain.ReflectedWave(); }

    const float nominalCharge;

private:
    Orvek_WDF::Capacitor<float> plain;
    Orvek_WDF::Capacitor_for_NN<float> twin;
    bool usesTwin = false;
};
