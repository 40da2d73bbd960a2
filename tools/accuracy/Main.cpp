// Holds the circuits against ngspice, prints the errors, and plots into the file that it is given.

#include "Comparison.h"
#include "Plot.h"

#include <cstdio>
#include <fstream>
#include <future>

namespace
{
constexpr auto largeError = 1.0e-2;
constexpr std::array peaks { 0.03, 0.25, 1.0 };
constexpr std::array sustains { 0.07, 0.5, 1.0 };

/** The trainer's guitars have seeds below 100. */
std::vector<SyntheticGuitar> performances()
{
    // drawPlot() picks from this list by position and titles its panels to match: 0 is the low E,
    // 2 the power chord.
    return { SyntheticGuitar (1001).play ({ 40 }, 0.005, 0.5),
             SyntheticGuitar (1002).play ({ 64 }, 0.005, 0.2).play ({ 71 }, 0.25, 0.2),
             SyntheticGuitar (1003).play ({ 45, 52, 57 }, 0.005, 0.4),
             SyntheticGuitar (1004).play ({ 43, 47, 50, 55, 59, 67 }, 0.005, 0.5) };
}

struct Errors
{
    std::vector<double> values;

    void add (const Errors& other) { values.insert (values.end(), other.values.begin(), other.values.end()); }
    auto countLarge() const
    {
        // Written as a negation so that NaN, which fails every comparison, counts as large too.
        return std::ranges::count_if (values, [] (double error) { return ! (error <= largeError); });
    }
    double worst() const { return std::ranges::max (values); }

    double median() const
    {
        auto sorted = values;
        std::ranges::sort (sorted);
        // For an even count this is the upper of the two middle values: of four, the third
        // smallest. There must be at least one value.
        return sorted[sorted.size() / 2];
    }
};

struct Row
{
    Errors tanh, relu;

    void add (const Row& other)
    {
        tanh.add (other.tanh);
        relu.add (other.relu);
    }

    void print() const
    {
        std::printf (" | %.1e | %.1e | %.1e | %.1e |\n", tanh.median(), tanh.worst(), relu.median(), relu.worst());
    }
};

// Runs one setting with every guitar. A Comparison holds a finished ngspice run, so it is built
// once per guitar and shared by all rates and both models.
PerRate<Row> measure (double peak, double sustain)
{
    PerRate<Row> rows;

    for (const auto& guitar : performances())
    {
        const Comparison comparison (guitar, { .seconds = 0.5, .peak = peak, .sustain = sustain });

        for (std::size_t r = 0; r < rows.size(); ++r)
        {
            rows[r].tanh.values.push_back (comparison.error<false> (RateSet::trainedRates[r]));
            rows[r].relu.values.push_back (comparison.error<true> (RateSet::trainedRates[r]));
        }
    }

    return rows;
}

void report()
{
    std::vector<std::future<PerRate<Row>>> jobs;

    for (const auto peak : peaks)
        for (const auto sustain : sustains)
            jobs.push_back (std::async (std::launch::async, measure, peak, sustain));

    std::puts (
        "| Error-to-signal ratio | tanh, median | tanh, worst | ReLU, median | ReLU, worst |\n|---|---|---|---|---|");
    PerRate<Row> byRate;
    Row all;

    for (std::size_t job = 0; job < jobs.size(); ++job)
    {
        Row bySetting;

        // Waits for the jobs in the order they were started, so the table's order doesn't depend
        // on which finishes first. Each rate's row goes into three totals: this setting, this rate
        // and everything.
        for (std::size_t r = 0; const auto& row : jobs[job].get())
            for (auto* total : { &bySetting, &byRate[r++], &all })
                total->add (row);

        // Undoes the nested loops above: job 5 has peak 5 / 3 = 1, which is 0.25 V, and sustain 5
        // % 3 = 2, which is 1.
        std::printf ("| peak %g V, sustain %g", peaks[job / sustains.size()], sustains[job % sustains.size()]);
        bySetting.print();
    }

    for (std::size_t r = 0; r < byRate.size(); ++r)
    {
        std::printf ("| %g Hz", RateSet::trainedRates[r]);
        byRate[r].print();
    }

    std::printf ("| all %zu cases", all.tanh.values.size());
    all.print();

    std::printf ("\nAbove %g: %td cases with tanh, %td with ReLU\n", largeError, all.tanh.countLarge(),
                 all.relu.countLarge());
}

void drawPlot (const char* file)
{
    constexpr auto rate = 48000.0f;

    const auto panel = [] (const char* title, std::size_t performance, double peak, double sustain)
    {
        const Comparison comparison (performances()[performance],
                                     { .seconds = 0.04, .peak = peak, .sustain = sustain });
        return Panel { title, comparison.spice (rate), comparison.ours<false> (rate) };
    };

    const std::vector panels { panel ("Low E, peak 0.03 V, sustain 0.07", 0, 0.03, 0.07),
                               panel ("Low E, peak 0.25 V, sustain 0.5", 0, 0.25, 0.5),
                               panel ("Power chord, peak 1 V, sustain 1", 2, 1.0, 1.0) };

    // The flush makes a failed write show in the stream's state here; the destructor would swallow
    // it.
    if (! (std::ofstream (file) << plot (panels, rate) << std::flush))
        throw std::runtime_error (std::string ("cannot write ") + file);
}
} // namespace

int main (int argc, char** argv)
try
{
    if (argc > 1)
        drawPlot (argv[1]);

    report();

    // Large errors are only reported. The exit code tells whether the run itself worked.
    return 0;
}
catch (const std::exception& error)
{
    std::fprintf (stderr, "accuracy: %s\n", error.what());
    return 1;
}
