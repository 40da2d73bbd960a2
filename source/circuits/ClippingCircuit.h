#pragma once

#include "ClippingSchematic.h"
#include "NetworkCircuit.h"
#include "StageInterfaces.h"

/** tanh follows the diodes' curve more closely; ReLU is cheaper. */
template <bool UseReLU>
using ClippingNetwork = std::conditional_t<UseReLU, Orvek_NNX::Perceptron<float, 8, Orvek_NNX::ReLU>,
                                           Orvek_NNX::Perceptron<float, 8, Orvek_NNX::Tanh>>;

/** What the two clipping stages share. They differ in their values, models and output offsets. */
template <typename Stage, bool UseReLU>
class ClippingCircuit : public NetworkCircuit<ClippingSchematic<Stage>, ClippingNetwork<UseReLU>>,
                        public ClippingstageBase<float>
{
public:
    float processSample (float x) final { return this->step (x) * Stage::values.outputGain + restingOutput; }

    void prepare (float sampleRate) noexcept final { this->reset (sampleRate); }
    float processAudio (float sample) noexcept final { return processSample (sample); }

    float restOn (float input) noexcept final
    {
        this->restingInput = input;
        return restingOutput;
    }

protected:
    ~ClippingCircuit() = default;

    float restingOutput = 0.0f;
};
