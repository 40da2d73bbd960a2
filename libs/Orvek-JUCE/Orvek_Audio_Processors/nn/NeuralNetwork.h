#pragma once

#include "JsonParse.h"

namespace Orvek_NNX
{
/** A stack of layers that a model file fills. It does not own them. */
template <typename T, int NumLayers>
class NeuralNetwork
{
public:
    using Layers = std::array<LayerBase<T>*, NumLayers>;

    /** Loads a model's JSON text into the layers. Allocates, and throws as parse_from_json() does. */
    void load_model_from_juce_binarydata (const std::string& text, const Layers& layersToFill)
    {
        const auto model = nlohmann::json::parse (text);
        layers = layersToFill;
        jsonParse::parse_from_json (layers, model);
    }

    Layers layers {};
};
} // namespace Orvek_NNX
