// Trains the pedal's twenty networks, and writes their model files into the folder it is given.

#include "TrainableNetwork.h"
#include "Training.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

namespace
{
using Booster = TrainableNetwork<4, Activation::leaky_relu, false>;
using TanhDiodes = TrainableNetwork<8, Activation::tanh, true>;
using ReLUDiodes = TrainableNetwork<8, Activation::relu, true>;

/** One network at the four rates. The epoch numbers only complete the names that the plug-in looks for. */
struct Family
{
    std::string name;
    // Index into the pedal and its takes. 0 is the booster, which also selects its own training
    // points and file name pattern.
    std::size_t stage;
    PerRate<int> epochs;
    int redrawsPerRound, polishIterations;
};

template <typename Network>
std::string fileName (const Family& family, std::size_t rateIndex)
{
    // The order must match RateSet::trainedRates, as one index serves both. The booster's first
    // name has no closing underscore, which gives
    // Tarvo_InputBooster_Kova_44_1kMLP_3x4_leaky_relu_epoch1191.json.
    const PerRate<std::string> rateNames { family.stage == 0 ? "44_1k" : "44_1k_", "48k_", "88_2k_", "96k_" };

    return "Tarvo_" + family.name + "_Kova_" + rateNames[rateIndex] + "MLP_3x" + std::to_string (Network::width) + "_"
           + Network::activationName + "_epoch" + std::to_string (family.epochs[rateIndex]) + ".json";
}

/** Returns a line for the report. */
template <typename Network>
std::string train (const Family& family, std::size_t rateIndex, const std::filesystem::path& folder)
{
    const auto sampleRate = RateSet::trainedRates[rateIndex];
    const auto pedal = makePedal (sampleRate);
    const auto takes = recordTakes (pedal, sampleRate);
    const auto points = family.stage == 0 ? boosterPoints (pedal[0], takes) : diodePoints (pedal[family.stage]);
    // Keeps references to the pedal and the takes, so both must outlive it.
    const CircuitCost circuit (pedal, takes, family.stage);

    // Each stage and rate has its own fixed seed, such as 23 for stage 2 at rate index 3. The tanh
    // and ReLU networks of one stage share theirs.
    Dice dice ((unsigned) (10 * family.stage + rateIndex));
    const auto network =
        polish (search<Network> (points, dice, family.redrawsPerRound), points, circuit, family.polishIterations);

    const auto file = folder / fileName<Network> (family, rateIndex);

    // Flushing with endl makes a failed write show in the stream's state while it can still be
    // tested. A missing folder is not created, and is noticed only here, after the training.
    if (! (std::ofstream (file) << network.toJson() << std::endl))
        throw std::runtime_error ("cannot write " + file.string());

    std::ostringstream line;
    // The cost averages roots of error-to-signal ratios, so squaring brings it back to a ratio:
    // 0.01 prints as 1.0e-04.
    line << std::scientific << std::setprecision (1) << std::pow (circuit (network, nullptr), 2.0) << "  "
         << file.filename().string();
    return line.str();
}
} // namespace

int main (int argc, char** argv)
try
{
    if (argc != 2)
        throw std::runtime_error ("give the folder for the model files");

    const std::filesystem::path folder (argv[1]);
    std::vector<std::future<std::string>> jobs;

    const auto start = [&]<typename Network> (std::type_identity<Network>, const Family& family)
    {
        // Each job gets its own thread at once, and its own copies of the family and the folder,
        // so the temporaries passed to start may go.
        for (std::size_t rateIndex = 0; rateIndex < RateSet::trainedRates.size(); ++rateIndex)
            jobs.push_back (std::async (std::launch::async, train<Network>, family, rateIndex, folder));
    };

    // The booster has the hardest function and the smallest network, so it gets the most effort.
    start (std::type_identity<Booster>(), { "InputBooster", 0, { 1191, 1051, 1071, 1131 }, 45, 12 });
    start (std::type_identity<TanhDiodes>(), { "ClippingStage_1st", 1, { 531, 906, 1146, 1091 }, 8, 1 });
    start (std::type_identity<ReLUDiodes>(), { "ClippingStage_1st", 1, { 1096, 681, 966, 561 }, 25, 1 });
    start (std::type_identity<TanhDiodes>(), { "ClippingStage_2nd", 2, { 746, 1116, 1076, 821 }, 8, 1 });
    start (std::type_identity<ReLUDiodes>(), { "ClippingStage_2nd", 2, { 961, 1191, 1121, 646 }, 25, 1 });

    std::cout << "Typical error-to-signal ratio against the exact devices:" << std::endl;

    // Reports come in starting order, whichever job ends first. get() rethrows a job's exception,
    // and leaving the block then waits for the remaining jobs, so the error message appears only
    // after they have finished.
    for (auto& job : jobs)
        std::cout << job.get() << std::endl;

    return 0;
}
catch (const std::exception& error)
{
    std::cerr << "trainer: " << error.what() << '\n';
    return 1;
}
