/*
 * Measures how far the circuits are from ngspice for one performance. The constructor runs the
 * slow simulation once; each later call renders the guitar afresh at the wanted rate and compares
 * it with the same reference, resampled.
 */
#pragma once

#include "CircuitChain.h"
#include "SpiceReference.h"

#include <SyntheticGuitar.h>

/** One performance through ngspice, to hold our circuits against. */
class Comparison
{
public:
    struct Settings
    {
        double seconds, peak, sustain;
        float tone = 0.5f;
    };

    Comparison (const SyntheticGuitar& performance, const Settings& settingsToUse)
        : guitar (performance),
          settings (settingsToUse),
          reference (guitar.render (SpiceReference::sampleRate, settings.seconds, settings.peak), settings.sustain,
                     settings.tone)
    {}

    template <bool UseReLU>
    std::vector<float> ours (float rate) const
    {
        return CircuitChain<UseReLU> (rate, settings.sustain, settings.tone)
            .process (guitar.render (rate, settings.seconds, settings.peak));
    }

    std::vector<float> spice (float rate) const
    {
        return reference.sampled (rate, (std::size_t) (settings.seconds * rate));
    }

    template <bool UseReLU>
    double error (float rate) const
    {
        return errorToSignal (ours<UseReLU> (rate), spice (rate));
    }

private:
    /* The order matters: members are initialised as declared, and the reference is built from the
       two before it. */
    SyntheticGuitar guitar;
    Settings settings;
    SpiceReference reference;
};
