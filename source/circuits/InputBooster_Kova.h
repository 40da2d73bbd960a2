#pragma once

#include "BoosterSchematic.h"
#include "NetworkCircuit.h"
#include "StageInterfaces.h"

/** The input booster, followed by the gain of the sustain pot. */
class InputBooster_Kova final
    : public NetworkCircuit<BoosterSchematic, Orvek_NNX::Perceptron<float, 4, Orvek_NNX::Leaky_ReLU>>,
      public InputboosterBase<float>
{
public:
    /** Keeps the gain. */
    void reset (float sampleRate) override;

    /** The input must be finite, and within BoosterSchematic::largestInput. */
    float processSample (float x) override;

    void prepare (float sampleRate) noexcept override { reset (sampleRate); }
    void setParam (float value) noexcept override { gain = value; }
    float processAudio (float sample) noexcept override { return processSample (sample); }

private:
    float gain = 0.5f;
};
