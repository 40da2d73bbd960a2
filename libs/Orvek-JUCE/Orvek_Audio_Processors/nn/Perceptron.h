#pragma once

#include "Dense.h"
#include "NeuralNetwork.h"

namespace Orvek_NNX
{
/** Two inputs, three hidden layers and two linear outputs. It holds the layers by their own types,
    so that a pass through them makes no virtual call. */
template <typename T, int Width, template <typename, int> class Activation>
class Perceptron final : public NeuralNetwork<T, 4>
{
public:
    /** Allocates, and throws if the text is not a model of this shape. */
    void load (const std::string& text)
    {
        this->load_model_from_juce_binarydata (text, { &first, &second, &third, &last });
    }

    const Eigen::Vector<T, 2>& process (const Eigen::Vector<T, 2>& input)
    {
        first.processSample (input.data());
        second.processSample (first.output);
        third.processSample (second.output);
        last.processSample (third.output);
        return last.outputBuffer;
    }

    /** Until the next load(), process() takes deviations from this input, and gives deviations from
        its output. The two shifts go into the biases, where they cost nothing. */
    void moveOriginTo (const Eigen::Vector<T, 2>& input)
    {
        first.weights.col (2) += first.weights.template leftCols<2>() * input;

        // The bias is added last, so this way zero gives exactly zero.
        last.weights.col (Width).setZero();
        last.weights.col (Width) = -process (Eigen::Vector<T, 2>::Zero());
    }

private:
    Dense<T, 2, Width, Activation> first;
    Dense<T, Width, Width, Activation> second, third;
    Dense<T, Width, 2, None> last;
};
} // namespace Orvek_NNX
