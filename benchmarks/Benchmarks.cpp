// What the plug-in costs a host. The figures of one run compare with each other; those of two runs may not.

#include <SyntheticGuitar.h>
#include <Tarvo.h>

#include <benchmark/benchmark.h>

namespace
{
constexpr auto sampleRate = 48000.0;

/** An empty home folder, so that the user's presets neither count nor suffer. */
struct ScratchHome
{
    // Make this before a Tarvo in the same scope. The pedal then starts with the new HOME, and as
    // locals are destroyed in reverse, the folder goes only after it. createTempFile() merely
    // picks an unused name, so the folder has to be created here.
    ScratchHome()
    {
        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~ScratchHome() { folder.deleteRecursively(); }

    const juce::File folder = juce::File::createTempFile ("home");
};

void processBlocks (benchmark::State& state)
{
    const auto blockSize = (int) state.range (1);
    const auto guitar =
        SyntheticGuitar (1).play ({ 40, 47, 52 }, 0.0, 1.0).render (sampleRate, 1.0, state.range (2) != 0 ? 0.25 : 0.0);

    const ScratchHome home;
    Tarvo pedal;
    *pedal.processorInfo->mode = (int) state.range (0);
    pedal.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;

    for (std::size_t position = 0; [[maybe_unused]] auto _ : state)
    {
        // processBlock() works in place, so each pass needs fresh input. The copy is part of the
        // time measured.
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, guitar.data() + position, blockSize);

        pedal.processBlock (block, midi);
        // Keeps position + blockSize within the guitar. With 48000 samples and blocks of 512,
        // position 47104 is followed by 47616 % 47488 = 128.
        position = (position + blockSize) % (guitar.size() - blockSize);
    }

    using benchmark::Counter;
    // Inverting the rate turns it into time per sample of one channel. A block of 512 counts as
    // 1024, so 10.24 microseconds per pass show as 10 ns.
    state.counters["per channel and sample"] = { 2.0 * blockSize,
                                                 Counter::kIsIterationInvariantRate | Counter::kInvert };
}

void prepare (benchmark::State& state)
{
    const ScratchHome home;
    Tarvo pedal;

    for ([[maybe_unused]] auto _ : state)
        pedal.prepareToPlay (sampleRate, 512);
}

void constructWith1000Presets (benchmark::State& state)
{
    const ScratchHome home;
    Tarvo author;
    auto preset = *author.presetManager->getSelectedPreset();

    for (int n = 0; n < 1000; ++n)
    {
        // The remainder spreads the files over 20 vendor folders of 50 each.
        preset.name = "Preset " + juce::String (n);
        preset.vendor = "Author " + juce::String (n % 20);

        if (! preset.saveFile (
                author.presetManager->userPresetFolder.getChildFile (preset.vendor + "/" + preset.name + ".Tarvo")))
            return state.SkipWithError ("cannot write the presets");
    }

    // Each pass times the construction, the search and the destruction of the temporary. The count
    // is the 1000 files plus one preset that is not written here.
    for ([[maybe_unused]] auto _ : state)
        if (Tarvo().presetManager->getPresets().size() != 1001)
            state.SkipWithError ("the presets were not found");
}

/** From nothing, with no image decoded yet, to the first picture. */
void openWindow (benchmark::State& state)
{
    const ScratchHome home;
    Tarvo pedal;
    pedal.guiResizeManager->percentage = state.range (0);

    for ([[maybe_unused]] auto _ : state)
    {
        // The last pass has destroyed its editor by now, so the images that only it held are
        // unused and must be decoded again.
        juce::ImageCache::releaseUnusedImages();
        const std::unique_ptr<juce::AudioProcessorEditor> editor (pedal.createEditor());
        benchmark::DoNotOptimize (editor->createComponentSnapshot (editor->getLocalBounds()));
    }
}
} // namespace

BENCHMARK (processBlocks)->ArgNames ({ "mode", "block", "guitar" })->ArgsProduct ({ { 1, 2 }, { 32, 512 }, { 1, 0 } });
BENCHMARK (prepare)->Unit (benchmark::kMillisecond);
BENCHMARK (constructWith1000Presets)->Unit (benchmark::kMillisecond);
BENCHMARK (openWindow)->ArgName ("percent")->Arg (100)->Arg (200)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    benchmark::Initialize (&argc, argv);
    // A filter that matches no benchmark gives exit code 1.
    return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
}
