#pragma once

#include "Devices.h"

#include <Dice.h>
#include <nlohmann/json.hpp>

enum class Activation
{
    tanh,
    relu,
    leaky_relu
};

/** A 2-W-W-W-2 perceptron in double precision that can tell the derivatives of its outputs.
    It takes volts and gives amperes, though its own outputs are milliamperes.

    A mirrored network swaps its outputs when its inputs are swapped, as two equal diodes do: the
    second half of each layer repeats the first half's weights. That makes it exactly symmetric,
    so it draws no current at rest, and halves what there is to learn. */
template <int Width, Activation Kind, bool Mirrored>
class TrainableNetwork
{
public:
    static constexpr int width = Width, numLayers = 4;
    static constexpr int unitsPerLayer = Mirrored ? Width / 2 : Width; ///< not counting mirror images
    static constexpr int numParameters = unitsPerLayer * (3 + 2 * (Width + 1)) + (Mirrored ? 1 : 2) * (Width + 1);
    static constexpr const char* activationName = Kind == Activation::tanh   ? "tanh"
                                                  : Kind == Activation::relu ? "relu"
                                                                             : "leaky_relu";

    using Parameters = Eigen::Vector<double, numParameters>;
    using Gradient = Eigen::Matrix<double, 2, numParameters, Eigen::RowMajor>;

    const Parameters& getParameters() const { return parameters; }

    void setParameters (const Parameters& newParameters)
    {
        parameters = newParameters;
        forEachWeight ([this] (int layer, int row, int column, int index)
                       { weights[layer](row, column) = parameters[index]; });
    }

    Eigen::Vector2d currents (const Eigen::Vector2d& p) const { return scale * forward (p).back().template head<2>(); }

    /** Also gives the derivatives of the currents by the parameters. */
    Response respond (const Eigen::Vector2d& p, Gradient& gradient) const
    {
        const auto values = forward (p);
        std::array<Eigen::Matrix<double, 2, Width>, numLayers> bySum; // d currents / d each unit's weighted sum
        bySum.back() = scale * Eigen::Matrix<double, 2, Width>::Identity();

        for (int layer = numLayers - 1; layer > 0; --layer)
            bySum[layer - 1] = bySum[layer].lazyProduct (weights[layer].template leftCols<Width>())
                               * values[layer].template head<Width>().unaryExpr (&slopeAtOutput).asDiagonal();

        gradient.setZero();
        forEachWeight ([&] (int layer, int row, int column, int index)
                       { gradient.col (index) += bySum[layer].col (row) * values[layer][column]; });

        return { scale * values.back().template head<2>(), bySum[0] * weights[0].template leftCols<2>() };
    }

    /** Gives a hidden unit random weights, with its bend at the input `p`, and no say in the output yet. */
    void redrawUnit (int layerToDraw, int unit, const Eigen::Vector2d& p, Dice& dice)
    {
        auto next = parameters;
        const auto inputs = forward (p)[layerToDraw];
        auto sum = 0.0;

        forEachWeight (
            [&] (int layer, int row, int column, int index)
            {
                if (layer == layerToDraw && row == unit)
                {
                    next[index] = column < Width ? dice.between (-1.0, 1.0) : -sum;
                    sum += next[index] * inputs[column];
                }
                else if (layer == layerToDraw + 1 && column == unit)
                {
                    next[index] = dice.between (-1.0e-3, 1.0e-3);
                }
            });

        setParameters (next);
    }

    /** The model file that the plug-in reads. */
    std::string toJson() const
    {
        // With float as its number type, the library writes no more digits than a float needs.
        using Json =
            nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, long, unsigned long, float>;
        Json layers;

        for (int layer = 0; layer < numLayers; ++layer)
        {
            const auto column = [&] (int index)
            {
                const auto* first = weights[layer].col (index).data();
                return std::vector<float> (first, first + numOutputs (layer));
            };

            Json kernel;

            for (int input = 0; input < numInputs (layer); ++input)
                kernel.push_back (column (input));

            layers.push_back ({ { "type", "Dense" },
                                { "activation", layer < numLayers - 1 ? activationName : "none" },
                                { "shape", { nullptr, nullptr, numOutputs (layer) } },
                                { "weight", { kernel, column (Width) } } });
        }

        return Json { { "input_shape", { nullptr, nullptr, 2 } }, { "layers", layers } }.dump();
    }

private:
    // All layers have the same shape here: the first and the last are padded with zeros.
    using Layer = Eigen::Matrix<double, Width, Width + 1>;
    using Values = Eigen::Vector<double, Width + 1>; // ends in the 1 that meets the bias

    static constexpr double scale = 0.001;
    static constexpr double leak = Kind == Activation::leaky_relu ? 0.01 : 0.0;

    static constexpr int numInputs (int layer) { return layer == 0 ? 2 : Width; }
    static constexpr int numOutputs (int layer) { return layer == numLayers - 1 ? 2 : Width; }

    static double activate (double sum)
    {
        return Kind == Activation::tanh ? std::tanh (sum) : std::max (sum, leak * sum);
    }
    static double slopeAtOutput (double y) { return Kind == Activation::tanh ? 1.0 - y * y : y > 0.0 ? 1.0 : leak; }

    /** Calls visit (layer, row, column, index of its parameter) for every weight, a row's bias last. */
    template <typename Visitor>
    static void forEachWeight (Visitor&& visit)
    {
        for (int layer = 0, index = 0; layer < numLayers; ++layer)
        {
            const auto inputs = numInputs (layer), rows = numOutputs (layer) / (Mirrored ? 2 : 1);

            for (int row = 0; row < rows; ++row)
            {
                for (int input = 0; input <= inputs; ++input, ++index)
                {
                    const auto isBias = input == inputs;
                    visit (layer, row, isBias ? Width : input, index);

                    if constexpr (Mirrored)
                        visit (layer, row + rows, isBias ? Width : (input + inputs / 2) % inputs, index);
                }
            }
        }
    }

    /** What enters each layer, and then the result. */
    std::array<Values, numLayers + 1> forward (const Eigen::Vector2d& p) const
    {
        std::array<Values, numLayers + 1> values;
        values.fill (Values::Unit (Width));
        values[0].template head<2>() = p;

        for (int layer = 0; layer < numLayers; ++layer)
        {
            auto outputs = values[layer + 1].template head<Width>();
            outputs = weights[layer].lazyProduct (values[layer]);

            if (layer < numLayers - 1)
                outputs = outputs.unaryExpr (&activate);
        }

        return values;
    }

    Parameters parameters = Parameters::Zero();
    std::array<Layer, numLayers> weights { Layer::Zero(), Layer::Zero(), Layer::Zero(), Layer::Zero() };
};
