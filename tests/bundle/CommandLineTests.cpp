/*
 * Runs the development host as a separate program and judges it by its exit code, its printed text
 * and the WAV file it writes. Input files go to the test's home, which is also the host's working
 * directory, so a bare name means the same file on both sides. play() handles runs that must
 * succeed, while the test of mistakes calls runHost() itself. The selector test needs no program
 * and loads the plug-in directly.
 */
#include "BundleTestSupport.h"

#include <filesystem>

using testing::HasSubstr;

namespace
{
juce::File file (const juce::String& name)
{
    return test::home().getChildFile (name);
}

/** Runs the host, and reads what it wrote. */
host::Clip play (const juce::String& arguments)
{
    const auto outcome = test::runHost (arguments + " --out out.wav");
    EXPECT_EQ (outcome.exitCode, 0u);
    // The text holds both output streams, so a stray warning on either one fails the comparison
    // too.
    EXPECT_EQ (outcome.text, "Wrote " + file ("out.wav").getFullPathName().toStdString() + "\n");
    return host::readWav (file ("out.wav"));
}
} // namespace

TEST (CommandLine, DistortsTheSynthesisedGuitarWhenGivenNoInput)
{
    const auto guitar = host::guitarClip();
    const auto output = play ("");

    ASSERT_EQ (output.audio.getNumChannels(), 2);
    ASSERT_EQ (output.audio.getNumSamples(), guitar.audio.getNumSamples());
    EXPECT_GT (output.audio.getNumSamples(), 2 * output.sampleRate);
    EXPECT_GT (test::level (output), 0.01f);
    // difference() ignores level and sign, so a mere change of gain would give about 0; passing
    // 0.1 takes a change in the shape of the wave.
    EXPECT_GT (test::difference (guitar, output), 0.1);
}

TEST (CommandLine, KeepsTheRateLengthAndChannelsOfAStereoFile)
{
    // The accented name has to survive the shell, the host's argument handling and the file
    // system.
    const auto name = juce::String::fromUTF8 ("\u00e9tude.wav");

    for (const auto playing : { 0, 1 })
    {
        auto input = host::guitarClip (2);
        // This relabels the clip without resampling it, and the odd length below fits no even
        // block size, so a host that converted the rate or wrote whole blocks would be noticed.
        input.sampleRate = 44100.0;
        input.audio.setSize (2, 30001, true);
        // Silences the channel that is not playing: when playing is 0, that is channel 1. Swapped
        // or mixed channels then show up in the level checks below.
        input.audio.applyGain (1 - playing, 0, input.audio.getNumSamples(), 0.0f);
        host::writeWav (file (name), input);

        const auto output = play (name);

        ASSERT_EQ (output.audio.getNumChannels(), 2);
        ASSERT_EQ (output.audio.getNumSamples(), 30001);
        EXPECT_EQ (output.sampleRate, 44100.0);
        EXPECT_GT (test::level (output, playing), 0.01f);
        // Takes the sounding channel, because difference() divides by the levels of both clips.
        EXPECT_GT (test::difference (input, output, playing), 0.1);
        EXPECT_LT (test::level (output, 1 - playing), 0.001f);
    }
}

TEST (CommandLine, SetTakesValuesInTheParametersOwnUnits)
{
    // These settings keep the distorted signal out, so the output is the input times one gain.
    // Power off overrides the -80 dB and gives 1, bypass at -20 dB gives 0.1, a dry mix at +6 dB
    // gives 1.9953, and a muted pedal at a mix of 25 leaves 0.75.
    const struct
    {
        const char* settings;
        float gain;
    } cases[] = {
        { "--set power=0 --set output_level=-80", 1.0f },
        { "--set bypass=1 --set output_level=-20", 0.1f },
        { "--set mix=0 --set input_level=+6", 1.9953f },
        { "--set volume=0 --set mix=25 --set sustain=0.07", 0.75f },
    };

    const auto guitar = host::guitarClip();
    host::writeWav (file ("mono.wav"), guitar);

    for (const auto& [settings, gain] : cases)
    {
        auto residue = play (juce::String ("mono.wav ") + settings).audio;
        ASSERT_EQ (residue.getNumChannels(), 1);
        // Subtracts the expected output in place; what remains is the error, and its peak must
        // stay under 0.0001.
        residue.addFrom (0, 0, guitar.audio, 0, 0, residue.getNumSamples(), -gain);
        EXPECT_LT (residue.getMagnitude (0, residue.getNumSamples()), 1.0e-4f) << settings;
    }
}

TEST (CommandLine, SetCountsTheSelectorsPositionsFromZero)
{
    host::HostedPlugin plugin;
    // Index 4 is the fifth parameter in the host's order. Moving parameters around in the plug-in
    // would make this read another one.
    const auto* toneSelector = plugin.instance().getParameters()[4];

    for (const auto& [position, text] : { std::pair { "3", "Lattice" }, { "5", "Quiet Ember" }, { "0", "SYNC" } })
    {
        plugin.set ("tone_selector", position);
        EXPECT_EQ (toneSelector->getCurrentValueAsText(), text);
    }
}

TEST (CommandLine, QualityChoosesBetweenTwoModelsOfOnePedal)
{
    const auto byDefault = play ("--set sustain=0.9");
    const auto highQuality = play ("--set sustain=0.9 --quality 1");
    const auto lowLatency = play ("--set sustain=0.9 --quality 2");

    EXPECT_TRUE (highQuality.audio == byDefault.audio);
    EXPECT_FALSE (lowLatency.audio == highQuality.audio);
    // The two models give different samples but nearly the same shape: 0.02 is a fifth of the
    // difference that other tests demand between clean and distorted sound.
    EXPECT_LT (test::difference (lowLatency, highQuality), 0.02);
}

TEST (CommandLine, EveryMistakeGetsOneClearLineAndNoOutput)
{
    file ("text.wav").replaceWithText ("This is not audio.");
    host::writeWav (file ("surround.wav"), host::guitarClip (6));
    host::writeWav (file ("empty.wav"), { { 1, 0 }, 48000.0 });
    host::writeWav (file ("cut.wav"), host::guitarClip());
    // The header was written for the full clip and still announces that length, while the data now
    // ends early.
    std::filesystem::resize_file (file ("cut.wav").getFullPathName().toStdString(), 1000);

    const std::pair<const char*, const char*> cases[] = {
        { "missing.wav", "missing.wav: No such file" },
        { "text.wav", "text.wav: it is not a WAV file" },
        { "surround.wav", "neither mono nor stereo" },
        { "empty.wav", "holds no audio" },
        { "cut.wav", "cut short" },
        { "one.wav two.wav", "only one input" },
        { "--set gain=1", R"(no parameter has the ID "gain")" },
        { "--set sustain=0.06", R"(sustain takes a number from 0.07 to 1, not "0.06")" },
        { "--set input_level=6.1", "from -80 to 6" },
        { "--set mix=50x", "from 0 to 100" },
        { "--set mix=nan", "from 0 to 100" },
        { "--set mix=", "from 0 to 100" },
        { "--set fuzz_selector=5", "a whole number from 0 to 4" },
        { "--set power=0.5", "a whole number from 0 to 1" },
        { "--set mix", "--set takes ID=VALUE" },
        { "--set", "--set needs a value" },
        { "--quality 3", "--quality takes 1 or 2" },
        { "--loud", "unknown option --loud" },
        { "--out nowhere/out.wav", "nowhere/out.wav: No such file" },
        { "--out /dev/full", "cannot write /dev/full: No space left" },
    };

    for (const auto& [arguments, message] : cases)
    {
        SCOPED_TRACE (arguments);
        // The case goes last so that a lone --set really has nothing after it, and so that a case
        // with its own --out replaces the first one.
        const auto outcome = test::runHost (juce::String ("--out out.wav ") + arguments);

        EXPECT_EQ (outcome.exitCode, 1u);
        EXPECT_THAT (outcome.text, HasSubstr (message));
        // One newline over both streams means one line of message. After that, no output file may
        // be left from a run that failed.
        EXPECT_EQ (std::ranges::count (outcome.text, '\n'), 1) << outcome.text;
        EXPECT_FALSE (file ("out.wav").exists());
    }
}
