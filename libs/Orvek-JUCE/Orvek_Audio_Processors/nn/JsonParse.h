#pragma once

#include "LayerBase.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Orvek_NNX::jsonParse
{
namespace detail
{
/** Converting a number that an int cannot hold would be undefined, and a fraction would be cut
    off, so a size must be a whole number in range. */
inline int lastSize (const nlohmann::json& shape)
{
    const auto size = shape.at (shape.size() - 1).get<double>();

    if (! (size >= 0.0 && size <= std::numeric_limits<int>::max()) || size != std::floor (size))
        throw std::invalid_argument ("a layer's size is not a whole number of units");

    return (int) size;
}

template <typename T>
std::vector<T> readRow (const nlohmann::json& values, int size)
{
    std::vector<T> row;

    for (int i = 0; i < size; ++i)
        row.push_back (values.at (i).is_boolean() ? T (values.at (i).get<bool>()) : values.at (i).get<T>());

    return row;
}

template <typename T>
std::vector<std::vector<T>> readRows (const nlohmann::json& values, int numRows, int rowSize)
{
    std::vector<std::vector<T>> rows;

    for (int i = 0; i < numRows; ++i)
        rows.push_back (readRow<T> (values.at (i), rowSize));

    return rows;
}

template <typename T>
std::vector<std::vector<T>> transposed (const std::vector<std::vector<T>>& rows)
{
    std::vector<std::vector<T>> columns (rows.front().size());

    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            columns[i].push_back (row[i]);

    return columns;
}

/** No layer has a use for these, but a model in which they are malformed is refused all the same. */
inline void checkUnusedKeys (const nlohmann::json& entry, const std::string& type)
{
    if (entry.contains ("sr"))
        entry.at ("sr").get<float>();

    if (type == "LSTM")
        entry.at ("activation").get<std::string>();
}

template <typename T>
void loadLayer (LayerBase<T>& layer, const std::string& type, const nlohmann::json& weight, bool rowPerOutput)
{
    const auto in = layer.inputSize, out = layer.outputSize;

    if (type == "Dense")
    {
        const auto bias = readRow<T> (weight.at (1), out);
        layer.set_Weights (rowPerOutput ? readRows<T> (weight.at (0), out, in)
                                        : transposed (readRows<T> (weight.at (0), in, out)));
        layer.set_Bias (bias);
    }
    else if (type == "LSTM")
    {
        layer.set_Weights (readRows<T> (weight.at (0), in, 4 * out), readRows<T> (weight.at (1), out, 4 * out));
        layer.set_Bias (readRow<T> (weight.at (2), 4 * out));
    }
    else
    {
        layer.set_Weights (readRows<T> (weight.at (0), 3 * out, in), readRows<T> (weight.at (1), 3 * out, out));
        layer.set_Bias (readRows<T> (weight.at (2), 2, 3 * out));
    }
}
} // namespace detail

/** Fills the layers from the first entries of a model's "layers". An entry of unknown type leaves
    its layer alone.

    Throws the JSON library's exceptions for a malformed model, and std::invalid_argument for one
    whose sizes are not those of the layers. The layers before the faulty one stay loaded. */
template <typename T, std::size_t NumLayers>
void parse_from_json (const std::array<LayerBase<T>*, NumLayers>& layers, const nlohmann::json& model)
{
    const auto& entries = model.at ("layers");
    const auto rowPerOutput = model.value ("framework", "none") == "pytorch";
    auto inputSize = detail::lastSize (model.at ("input_shape"));

    for (std::size_t k = 0; k < NumLayers; ++k)
    {
        const auto& entry = entries.at (k);
        const auto type = entry.at ("type").get<std::string>();
        detail::checkUnusedKeys (entry, type);

        if (type != "Dense" && type != "LSTM" && type != "GRU")
            continue;

        const auto outputSize = detail::lastSize (entry.at ("shape"));

        if (inputSize != layers[k]->inputSize || outputSize != layers[k]->outputSize)
            throw std::invalid_argument ("the model's layer " + std::to_string (k) + " does not fit the network");

        detail::loadLayer (*layers[k], type, entry.at ("weight"), rowPerOutput);
        inputSize = outputSize;
    }
}
} // namespace Orvek_NNX::jsonParse
