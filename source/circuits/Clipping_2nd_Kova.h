#pragma once

#include "ClippingCircuit.h"
#include "Models.h"

/** The second clipping stage. The tone stack passes DC, so this one puts out none at rest. */
template <bool UseReLU>
class Clipping_2nd_Kova final : public ClippingCircuit<SecondClippingStage, UseReLU>
{
public:
    void reset (float sampleRate) override
    {
        this->setUp (sampleRate, UseReLU ? Models::secondClippingReLU() : Models::secondClippingTanh());
    }
};
