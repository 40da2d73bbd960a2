#pragma once

#include "ClippingCircuit.h"
#include "Models.h"

/** The first clipping stage. Its output carries DC, which the second stage must rest on. */
template <bool UseReLU>
class Clipping_1st_Kova final : public ClippingCircuit<FirstClippingStage, UseReLU>
{
public:
    void reset (float sampleRate) override
    {
        constexpr PerRate<float> tanhOffsets { 0.8341488f, 0.83414954f, 0.83414865f, 0.8341478f };
        constexpr auto reluOffset = 0.8341488f;

        const auto volts =
            this->setUp (sampleRate, UseReLU ? Models::firstClippingReLU() : Models::firstClippingTanh());
        const auto outputOffset = UseReLU ? reluOffset : tanhOffsets[this->rates.index];
        this->restingOutput = volts * FirstClippingStage::values.outputGain - outputOffset;
    }
};
