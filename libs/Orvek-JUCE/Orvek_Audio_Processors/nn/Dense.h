#pragma once

#include "../maths/Product.h"
#include "Activations.h"
#include "LayerBase.h"

namespace Orvek_NNX
{
/** A fully connected layer. Its weights are zero until they are set. */
template <typename T, int Inputs, int Outputs, template <typename, int> class Activation>
class Dense final : public LayerBase<T>
{
public:
    using typename LayerBase<T>::Row;
    using typename LayerBase<T>::Rows;
    using LayerBase<T>::set_Weights;
    using LayerBase<T>::set_Bias;

    Dense() : LayerBase<T> (Inputs, Outputs) {}

    /** Takes a row of weights for each output. */
    void set_Weights (const Rows& kernel) override
    {
        for (int row = 0; row < Outputs; ++row)
            for (int column = 0; column < Inputs; ++column)
                weights (row, column) = kernel[row][column];
    }

    void set_Bias (const Row& bias) override
    {
        for (int row = 0; row < Outputs; ++row)
            weights (row, Inputs) = bias[row];
    }

    void processSample (const T* in) override
    {
        augmentedInput.template head<Inputs>() = Eigen::Map<const Eigen::Vector<T, Inputs>> (in);
        outputBuffer = Orvek_Maths::product (weights, augmentedInput);
        activationFunction.activation (outputBuffer);
        this->output = outputBuffer.data();
    }

    Activation<T, Outputs> activationFunction;

    // The bias is the last column of the weights, and meets a constant 1 at the end of the input.
    Eigen::Matrix<T, Outputs, Inputs + 1> weights = decltype (weights)::Zero();
    Eigen::Vector<T, Inputs + 1> augmentedInput = decltype (augmentedInput)::Unit (Inputs);
    Eigen::Vector<T, Outputs> outputBuffer = decltype (outputBuffer)::Zero();
};
} // namespace Orvek_NNX
