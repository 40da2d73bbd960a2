/*
 * Runs small networks whose results can be worked out by hand and feeds the model reader good and
 * bad JSON. handWrittenModel supplies four layers, changed alters one entry of a fresh copy, and
 * run loads the text into a Perceptron and returns its two outputs. Recurrent layers are not
 * computed here; a recording layer shows which weights the reader passes on.
 */
#include <Orvek_Audio_Processors.h>

#include <gmock/gmock.h>

using namespace Orvek_NNX;
using nlohmann::json;

namespace
{
/** (x, y) goes to (x + 2y + 1, 3x + 4y - 20), through two layers that change nothing, and then to
    (first + second + 0.5, -second). */
json handWrittenModel()
{
    return json::parse (R"({ "input_shape": [null, null, 2], "layers": [
        { "type": "Dense", "shape": [null, null, 2], "weight": [[[1, 3], [2, 4]], [1, -20]] },
        { "type": "Dense", "shape": [null, null, 2], "weight": [[[1, 0], [0, 1]], [0, 0]] },
        { "type": "Dense", "shape": [null, null, 2], "weight": [[[true, false], [0.0, 1e0]], [0, 0]] },
        { "type": "Dense", "shape": [null, null, 2], "weight": [[[1, 0], [1, -1]], [0.5, 0]] } ] })");
}

json changed (const char* path, const json& value)
{
    auto model = handWrittenModel();
    // Indexing by pointer creates what is not there yet, so a path can add a member such as
    // /framework or append a fifth layer as /layers/4.
    model[json::json_pointer (path)] = value;
    return model;
}

template <template <typename, int> class Activation = None>
std::vector<float> run (const json& model, float x = 1.0f, float y = 2.0f)
{
    Perceptron<float, 2, Activation> network;
    network.load (model.dump());
    const auto output = network.process ({ x, y });
    return { output[0], output[1] };
}

auto near (float first, float second)
{
    return testing::ElementsAre (testing::FloatNear (first, 1.0e-6f), testing::FloatNear (second, 1.0e-6f));
}

// Records what the reader hands over instead of computing. set_Weights starts the list anew and
// set_Bias appends to it, so the weights have to come first. The using declaration keeps the
// base's other set_Weights overloads visible beside the override.
struct RecurrentLayer final : LayerBase<float>
{
    using LayerBase::set_Weights;

    RecurrentLayer() : LayerBase (2, 1) {}

    void set_Weights (const Rows& kernel, const Rows& recurrent) override { received = { kernel, recurrent }; }
    void set_Bias (const Row& bias) override { received.push_back (bias); }
    void set_Bias (const Rows& bias) override { received.push_back (bias); }
    void processSample (const float*) override {}

    json received;
};
} // namespace

TEST (Network, ComputesAHandWrittenModelWithEachActivation)
{
    const auto thrice = [] (float v) { return std::tanh (std::tanh (std::tanh (v))); };

    // The input (1, 2) becomes (6, -9) in the first layer and (6 - 9 + 0.5, 9) in the last. The
    // activation follows the first three layers but not the last, which is why the Tanh case adds
    // 0.5 outside the three tanh calls.
    EXPECT_THAT (run<None> (handWrittenModel()), near (-2.5f, 9.0f));
    EXPECT_THAT (run<ReLU> (handWrittenModel()), near (6.5f, 0.0f));
    EXPECT_THAT (run<Leaky_ReLU> (handWrittenModel()), near (6.5f - 9.0e-6f, 9.0e-6f));
    EXPECT_THAT (run<Tanh> (handWrittenModel(), -0.5f, 0.0f),
                 near (thrice (0.5f) + thrice (-21.5f) + 0.5f, thrice (21.5f)));
}

TEST (ModelReader, FollowsTheFormatsOptions)
{
    // With this framework the weight matrices are read transposed: the first layer gives (1 + 6 +
    // 1, 2 + 8 - 20) = (8, -10) and the last (8 + 0.5, 8 + 10).
    EXPECT_THAT (run (changed ("/framework", "pytorch")), near (8.5f, 18.0f));
    EXPECT_THAT (run (changed ("/layers/4", "a fifth entry is not read")), near (-2.5f, 9.0f));
    EXPECT_THAT (run (changed ("/layers/0/sr", 48000)), near (-2.5f, 9.0f));
    EXPECT_THAT (run (changed ("/layers/1/type", "dense")), near (0.5f, 0.0f)); // that layer stays empty
}

TEST (ModelReader, RejectsMalformedAndMisfitModels)
{
    auto threeLayers = handWrittenModel();
    threeLayers["layers"].erase (3);

    EXPECT_THROW (run (threeLayers), json::out_of_range);
    EXPECT_THROW (run (changed ("/layers/0/weight/0/1", { 2 })), json::out_of_range);
    EXPECT_THROW (run (changed ("/layers/0/weight/1/0", "1")), json::type_error);
    EXPECT_THROW (run (changed ("/layers/0/sr", "fast")), json::type_error);
    EXPECT_THROW (run (changed ("/layers/2/shape/2", 3)), std::invalid_argument);
    EXPECT_THROW (run (changed ("/input_shape/2", 1)), std::invalid_argument);

    // Each of these has to be refused before it is cut down to an int: 2.5 would become 2, and so
    // would 4294967298 and -4294967294, which are 2 more than 2^32 and -2^32.
    for (const auto& size : { json (1e99), json (-1e99), json (2.5), json (4294967298), json (-4294967294) })
        EXPECT_THROW (run (changed ("/input_shape/2", size)), std::invalid_argument) << size;
    EXPECT_THROW ((Perceptron<float, 2, None>().load ("// no comments\n" + handWrittenModel().dump())),
                  json::parse_error);
}

TEST (ModelReader, HandsRecurrentWeightsOverAsTheyStand)
{
    for (const auto& [type, text] : { std::pair { "LSTM", "[[[1,2,3,4],[5,6,7,8]], [[9,8,7,6]], [5,4,3,2]]" },
                                      { "GRU", "[[[1,2],[3,4],[5,6]], [[7],[8],[9]], [[1,2,3],[4,5,6]]]" } })
    {
        const auto weight = json::parse (text);
        RecurrentLayer layer;
        jsonParse::parse_from_json (
            std::array<LayerBase<float>*, 1> { &layer },
            changed ("/layers/0",
                     { { "type", type }, { "activation", "tanh" }, { "shape", { 1 } }, { "weight", weight } }));
        // JSON numbers compare by value, so the floats received can equal the integers in the
        // text.
        EXPECT_EQ (layer.received, weight) << type;
    }
}
