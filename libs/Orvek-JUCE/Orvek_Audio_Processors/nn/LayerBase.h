#pragma once

#include <vector>

namespace Orvek_NNX
{
/** A layer of a network, as the model reader sees it. A layer ignores the forms of weights that
    its kind has no use for. */
template <typename T>
class LayerBase
{
public:
    using Row = std::vector<T>;
    using Rows = std::vector<Row>;

    LayerBase (int numInputs, int numOutputs) : inputSize (numInputs), outputSize (numOutputs) {}

    virtual void set_Weights (const Rows& /*kernel*/) {}
    virtual void set_Weights (const Rows& /*kernel*/, const Rows& /*recurrent*/) {}
    virtual void set_Bias (const Row& /*bias*/) {}
    virtual void set_Bias (const Rows& /*bias*/) {}

    /** Runs the layer on `inputSize` values. Allocates nothing. */
    virtual void processSample (const T* in) = 0;

    const int inputSize, outputSize;
    const T* output = nullptr; ///< the `outputSize` results, once a sample has been processed

protected:
    ~LayerBase() = default;
};
} // namespace Orvek_NNX
