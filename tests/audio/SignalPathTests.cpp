/*
 * Pins down the arithmetic between the pedal's input and output. The tests play a known signal
 * through a Rig and compare the result with one worked out from the settings: a scaled copy of the
 * input, a linear ramp, or the circuit models run on their own. Where the first block's fade-in
 * would blur the comparison, started() passes it first; the ramp test measures that fade itself.
 */
#include "Rig.h"

#include <CircuitChain.h>

using namespace test;

namespace
{
Signal scaled (Signal signal, float gain)
{
    for (auto& sample : signal)
        sample *= gain;

    return signal;
}

// Stops one step short of the target: ramp (0, 1, 100) runs from 0 to 0.99, and the full value
// belongs to the first sample of the next block.
Signal ramp (float from, float to, int length)
{
    Signal gains;

    for (int n = 0; n < length; ++n)
        gains.push_back (from + (to - from) * (float) n / (float) length);

    return gains;
}

std::vector<float> meters (const Rig& rig)
{
    return { rig->inputLevels[0], rig->inputLevels[1], rig->outputLevels[0], rig->outputLevels[1] };
}
} // namespace

TEST (SignalPath, TheKnobsDriveTheCircuitsOfTheChosenQuality)
{
    // The last number is the gain expected from the volume knob, which does not follow its
    // position: 0.5 gives 0.3 and 0.25 gives 0.11869, while the ends give 0 and 1.
    for (const auto& [sustain, tone, volume, gain] : { std::tuple { 0.5f, 0.5f, 0.5f, 0.3f },
                                                       { 0.07f, 0.0f, 1.0f, 1.0f },
                                                       { 1.0f, 1.0f, 0.25f, 0.11869f },
                                                       { 0.8f, 0.3f, 0.0f, 0.0f } })
    {
        const Rig::Settings knobs { { "sustain", sustain }, { "tone", tone }, { "volume", volume } };
        Rig high (knobs), low (knobs);
        *low->processorInfo->mode = 2;

        const auto tanh = scaled (CircuitChain<false> (48000.0f, sustain, tone).process (chord), gain);
        const auto relu = scaled (CircuitChain<true> (48000.0f, sustain, tone).process (chord), gain);
        // Half the largest gap between the two models, so a rig that ran the wrong one would miss
        // by twice the tolerance. At volume 0 both references are silent, the tolerance is 0, and
        // the output must be exactly 0.
        const auto tolerance = 0.5f * largestDifference (tanh, relu);

        EXPECT_LE (largestDifference (high.started().play (chord), tanh), tolerance) << sustain;
        EXPECT_LE (largestDifference (low.started().play (chord), relu), tolerance) << sustain;
    }
}

TEST (SignalPath, TheInputLevelActsOnceOnTheDrySignalAndTwiceOnTheWet)
{
    // An input level of -20 dB is a factor of 0.1. Applied twice it makes 0.01, and it has to come
    // before the circuits because distortion does not scale with its input.
    auto expected = Rig().started().play (scaled (chord, 0.01f));

    // The output level of +6 dB is 1.9953, and a mix of 25 takes a quarter of the wet signal and
    // three quarters of the dry, which carries the input level once.
    for (std::size_t n = 0; n < chord.size(); ++n)
        expected[n] = 1.9953f * (0.25f * expected[n] + 0.75f * 0.1f * chord[n]);

    Rig rig ({ { "input_level", -20.0f }, { "output_level", 6.0f }, { "mix", 25.0f } });
    EXPECT_LT (largestDifference (rig.started().play (chord), expected), 1.0e-4f);
}

TEST (SignalPath, BypassKeepsTheDoublerAndTheLevelsButPowerOffKeepsNothing)
{
    Rig rig ({ { "bypass", 1.0f }, { "doubling", 1.0f }, { "output_level", -20.0f } });
    const auto [left, right] = rig.started().playStereo ({ chord, chord });

    EXPECT_LT (largestDifference (left, scaled (chord, 0.1f)), 1.0e-6f);
    // A doubling of 1 delays the right channel by 48 samples, a millisecond at 48000 Hz, so
    // right[n + 48] equals left[n] exactly.
    EXPECT_EQ (largestDifference (std::span (right).subspan (48), std::span (left).first (left.size() - 48)), 0.0f);

    // With the power off the input passes through untouched, even by the output level, and the
    // meters keep the values of the last block played before.
    const auto lastLevels = meters (rig);
    rig.set ("power", 0.0f);
    EXPECT_EQ (rig.playStereo ({ chord, chord }), (Rig::Stereo { chord, chord }));
    EXPECT_EQ (meters (rig), lastLevels);
}

TEST (SignalPath, ChangesOfLevelAndMixRampOverTheBlock)
{
    for (const auto length : { 100, 512, 2000 })
    {
        // A constant input of 1 makes the output read as the gain at each sample. The whole length
        // goes in as one block, and 2000 exceeds the prepared 512, so the ramp must span the
        // host's block and not start again inside it.
        const auto gains = [length] (Rig& rig) { return rig.play (Signal (length, 1.0f), { length }); };

        Rig rig ({ { "bypass", 1.0f } });
        EXPECT_LT (largestDifference (gains (rig), ramp (0.0f, 1.0f, length)), 1.0e-4f) << "the first block fades in";

        Rig dry ({ { "mix", 0.0f } });
        EXPECT_EQ (gains (dry), Signal (length, 1.0f)) << "unless it is all dry";

        rig.set ("input_level", -20.0f);
        EXPECT_LT (largestDifference (gains (rig), ramp (1.0f, 0.1f, length)), 1.0e-4f);

        rig.set ("output_level", -20.0f);
        // The input level has settled at 0.1 by now, so the output level's own ramp from 1 to 0.1
        // shows as 0.1 to 0.01.
        EXPECT_LT (largestDifference (gains (rig), ramp (0.1f, 0.01f, length)), 1.0e-5f);

        // Volume 0 silences the wet path, which leaves the dry share rising from 0 to 1 as the mix
        // falls. The block after that must be exactly 1.
        Rig muted ({ { "volume", 0.0f } });
        muted.started().set ("mix", 0.0f);
        EXPECT_LT (largestDifference (gains (muted), ramp (0.0f, 1.0f, length)), 1.0e-4f);
        EXPECT_EQ (gains (muted), Signal (length, 1.0f));
    }
}

TEST (SignalPath, TheChannelsAreIndependentAndMonoIsTheFirstOfThem)
{
    const auto [left, right] = Rig().playStereo ({ chord, Signal (chord.size()) });

    // Neither rig calls started(), so both outputs contain the same fade-in and can be compared
    // exactly.
    EXPECT_EQ (left, Rig ({}, 48000.0, 1).play (chord));
    EXPECT_LT (decibels (peakOf (right)), -70.0);
}

TEST (SignalPath, TheMetersShowEachBlocksRms)
{
    const Rig::Settings quieter { { "bypass", 1.0f }, { "input_level", -20.0f } };
    Rig stereo (quieter), mono (quieter, 48000.0, 1);

    for (auto* rig : { &stereo, &mono })
        rig->started().playStereo ({ Signal (64, 0.5f), Signal (64, -0.25f) });

    // The RMS of a constant is its magnitude, so -0.25 reads 0.25. The input meters read before
    // the -20 dB input level and the output meters after it. In mono the second meter of each pair
    // repeats the first.
    EXPECT_THAT (meters (stereo), testing::Pointwise (testing::FloatNear (1.0e-5f), { 0.5f, 0.25f, 0.05f, 0.025f }));
    EXPECT_THAT (meters (mono), testing::Pointwise (testing::FloatNear (1.0e-5f), { 0.5f, 0.5f, 0.05f, 0.05f }));
    EXPECT_EQ (mono->processorInfo->numChannels, 1);
}
