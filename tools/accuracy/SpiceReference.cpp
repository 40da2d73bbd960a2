/*
 * Gets the reference output by running ngspice as a separate process. The constructor writes the
 * input samples and a test bench next to a copy of the netlist, runs the simulator there and reads
 * its output back into memory. The folder is gone once construction ends, so sampled() works from
 * memory alone. Any failed or incomplete run ends in an exception that carries ngspice's log.
 */
#include "SpiceReference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <stdexcept>

namespace
{
namespace fs = std::filesystem;

// Gives each run a folder of its own, since several run at once, and removes it even when the
// constructor using it throws.
struct ScratchFolder
{
    ScratchFolder()
    {
        // mkdtemp() replaces the X's in place, so afterwards this string holds the real path.
        auto name = (fs::temp_directory_path() / "tarvo-spice-XXXXXX").string();

        if (mkdtemp (name.data()) == nullptr)
            throw std::runtime_error ("cannot create " + name);

        path = name;
    }

    ~ScratchFolder() { fs::remove_all (path); }

    fs::path path;
};

void writeInput (const fs::path& file, const std::vector<float>& input)
{
    std::ofstream stream (file);
    // Nine significant digits are enough to restore any float exactly.
    stream << std::setprecision (9);

    for (std::size_t n = 0; n < input.size(); ++n)
        stream << (double) n / SpiceReference::sampleRate << ' ' << input[n] << '\n';
}

void writeBench (const fs::path& file, double seconds, double sustain, double tone)
{
    const auto step = 1.0 / SpiceReference::sampleRate;

    // SPICE takes the first line as a title. The output is written only if the simulation came
    // within a step of its end, and linearize first puts it on an even grid, so that the nth value
    // belongs to n steps.
    std::ofstream (file) << "* test bench\n"
                         << ".param sustain=" << sustain << " tone=" << tone << "\n"
                         << ".include pedal.cir\n"
                         << "Aguitar %v([in]) guitar\n"
                         << ".model guitar filesource (file=\"input.txt\" amploffset=[0] amplscale=[1])\n"
                         << ".options reltol=1e-5 vntol=1e-8\n"
                         << ".control\n"
                         << "save out\n"
                         << "tran " << step << ' ' << seconds << " 0 " << step << "\n"
                         << "if time[length(time) - 1] > " << seconds - step << "\n" // else it gave up midway
                         << "linearize out\n"
                         << "wrdata output.txt out\n"
                         << "end\n"
                         << "quit\n"
                         << ".endc\n"
                         << ".end\n";
}
} // namespace

SpiceReference::SpiceReference (const std::vector<float>& input, double sustain, double tone)
{
    const ScratchFolder folder;
    fs::copy_file (PEDAL_NETLIST, folder.path / "pedal.cir");
    writeInput (folder.path / "input.txt", input);
    writeBench (folder.path / "bench.cir", (double) input.size() / sampleRate, sustain, tone);

    // Its threads only spin on a circuit this small.
    const auto command =
        "cd '" + folder.path.string() + "' && OMP_THREAD_LIMIT=1 ngspice -n -b bench.cir >log.txt 2>&1";
    const auto status = std::system (command.c_str());

    std::ifstream stream (folder.path / "output.txt");

    // wrdata writes pairs of time and value; the even grid makes the time redundant. Without an
    // output file nothing is read, and the size check below catches that.
    for (double time, volts; stream >> time >> volts;)
        output.push_back (volts);

    if (status != 0 || output.size() < input.size())
    {
        std::string log;
        std::getline (std::ifstream (folder.path / "log.txt"), log, '\0');
        throw std::runtime_error ("ngspice failed:\n" + log);
    }
}

std::vector<float> SpiceReference::sampled (double rate, std::size_t count) const
{
    std::vector<float> samples;

    for (std::size_t n = 0; n < count; ++n)
    {
        // Interpolates between neighbours: at twice the simulation's rate, sample 3 has position
        // 1.5, halfway between outputs 1 and 2. Going past the simulated time makes at() throw.
        const auto position = (double) n * sampleRate / rate;
        const auto before = (std::size_t) position;
        const auto volts = std::lerp (output.at (before), output.at (before + 1), position - (double) before);
        // Takes off the resting voltage, so that the result starts at 0.
        samples.push_back ((float) (volts - output.front()));
    }

    return samples;
}

// The squared error relative to the reference's energy: a signal at 0.9 times the reference gives
// 0.1 squared, or 0.01. The signal may be longer than the reference, but a shorter one makes at()
// throw.
double errorToSignal (const std::vector<float>& signal, const std::vector<float>& reference)
{
    auto error = 0.0, energy = 0.0;

    for (std::size_t n = 0; n < reference.size(); ++n)
    {
        error += std::pow (signal.at (n) - reference[n], 2.0);
        energy += std::pow (reference[n], 2.0);
    }

    return error / energy;
}
