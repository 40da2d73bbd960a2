#pragma once

#include "ProcessorBase.h"

#include <Clipping_1st_Kova.h>
#include <Clipping_2nd_Kova.h>

/** The two clipping stages, in both qualities. Both are always prepared, so the mode may change
    between any two samples; the pair that is not in use keeps its state. */
class clippingProcessor final : public ProcessorBase
{
public:
    clippingProcessor();

    /** ProcessorInfo::highQuality or ProcessorInfo::lowLatency. */
    void setMode (int newMode) noexcept { mode = newMode; }

    void prepareProcess (double sampleRate, int samplesPerBlock) noexcept override;
    float processSample (float sample) noexcept override;

    /** The two halves of processSample(), for a caller that runs each over a whole block. */
    ClippingstageBase<float>& firstStage() noexcept { return *firstStages[mode - 1]; }
    ClippingstageBase<float>& secondStage() noexcept { return *secondStages[mode - 1]; }

private:
    Clipping_1st_Kova<false> firstTanh;
    Clipping_2nd_Kova<false> secondTanh;
    Clipping_1st_Kova<true> firstReLU;
    Clipping_2nd_Kova<true> secondReLU;

    // Indexed by mode - 1.
    const std::array<ClippingstageBase<float>*, 2> firstStages { &firstTanh, &firstReLU };
    const std::array<ClippingstageBase<float>*, 2> secondStages { &secondTanh, &secondReLU };
    int mode = 1;
};
