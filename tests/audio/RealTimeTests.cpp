/*
 * Puts the pedal's processor through what a live host can do to it, calling it directly through
 * Rigs, which set the parameters and prepare on construction. The tests compare signals played by
 * fresh rigs, or one rig's output with a limit in decibels. They cover silence, the cutting of
 * blocks, memory use, broken samples, unusable rates, and a preparation that meets a running
 * block. The silence tests repeat for five sample rates, while the others choose their own.
 */
#include "Rig.h"

#include <AllocationCounter.h>

#include <future>

using namespace test;

using Silence = testing::TestWithParam<double>;
INSTANTIATE_TEST_SUITE_P (Rates, Silence, testing::Values (44100.0, 48000.0, 88200.0, 96000.0, 192000.0));

TEST_P (Silence, StaysSilentFromTheFirstSampleAfterAPreparation)
{
    const auto rate = GetParam();

    for (const auto mode : { 1, 2 })
    {
        // One rig keeps the default knobs; the other has sustain and volume at their top, where
        // leftovers from the chord would be loudest.
        Rig usual ({}, rate, 1), loudest ({ { "sustain", 1.0f }, { "volume", 1.0f }, { "tone", 0.0f } }, rate, 1);

        for (auto* rig : { &usual, &loudest })
        {
            // Playing first takes the fade-in out of the way, and leaves the circuits far from rest.
            *rig->processor->processorInfo->mode = mode;
            rig->play (chord);
            // Nothing is released or rebuilt in between, so this second preparation alone has to
            // bring the circuits to rest before the two seconds of zeros below.
            rig->processor->prepareToPlay (rate, Rig::blockSize);

            EXPECT_LE (decibels (peakOf (rig->play (Signal ((std::size_t) rate * 2)))), -120.0)
                << rate << " Hz, mode " << mode;
        }
    }
}

TEST_P (Silence, ReturnsAfterPlayingSoThatMoreSustainBringsNoThump)
{
    const auto rate = GetParam();

    for (const auto mode : { 1, 2 })
    {
        for (const auto peak : { 0.25, 1.0 })
        {
            Rig rig ({}, rate, 1);
            *rig->processorInfo->mode = mode;
            rig.play (powerChord (rate, 1.0, peak));
            // Ten seconds of zeros let the circuits settle. Sustain then jumps to 1 with no signal
            // playing, so whatever is heard next comes from state they still hold.
            rig.play (Signal ((std::size_t) rate * 10));
            rig.set ("sustain", 1.0f);

            EXPECT_LE (decibels (peakOf (rig.play (Signal ((std::size_t) rate)))), -65.0)
                << "mode " << mode << ", peak " << peak;
        }
    }
}

TEST (Blocks, TheSoundDoesNotDependOnHowTheHostCutsThem)
{
    for (const auto doubling : { 0.0f, -20.0f, 37.0f })
    {
        const auto play = [=] (const std::vector<int>& lengths) {
            // The first block's fade-in spans that block whatever its length, so started() uses it
            // up before the cuts begin to differ. The temporary Rig lives until the end of the
            // statement, and the audio is returned by value.
            return Rig ({ { "doubling", doubling }, { "mix", 70.0f } })
                .started()
                .playStereo ({ chord, chord }, lengths);
        };

        const auto inFullBlocks = play ({ Rig::blockSize });
        // The lengths repeat in turn, and a block of 0 samples must change nothing. The next case
        // exceeds the 512 samples announced in the preparation. Both comparisons are exact.
        EXPECT_TRUE (play ({ 1, 511, 64, 0, 300 }) == inFullBlocks) << doubling;
        EXPECT_TRUE (play ({ 513, 6000 }) == inFullBlocks) << doubling;
    }
}

TEST (Blocks, AllocateNothingWhateverChanges)
{
    for (const auto rate : { 48000.0, 192000.0 })
    {
        Rig rig ({}, rate);
        juce::AudioBuffer<float> audio (2, 3000);
        juce::MidiBuffer midi;
        audio.clear();

        const auto automateAndProcess = [&]
        {
            juce::Random random (1);

            for (int round = 0; round < 60; ++round)
            {
                for (auto* parameter : rig->getParameters())
                    parameter->setValueNotifyingHost (random.nextFloat());

                *rig->processorInfo->mode = 1 + round % 2;
                // The block borrows the memory of audio, so making it allocates no samples. Five
                // lengths against two modes give ten combinations, and 60 rounds meet each of them
                // six times.
                juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2,
                                                std::array { 512, 1, 0, 300, 3000 }[round % 5]);
                rig->processBlock (block, midi);
            }
        };

        // Counting starts inside the new thread, so the cost of launching it stays out of the
        // result.
        EXPECT_EQ (std::async (std::launch::async, [&] { return countAllocations (automateAndProcess); }).get(), 0);
        EXPECT_GT (countAllocations ([&] { audio.setSize (2, 4000); }), 0)
            << "the counter must see JUCE's buffers grow";
    }
}

TEST (Blocks, ABrokenSampleDoesNotStopThePedal)
{
    // At +6 dB the input grows by 1.9953, which takes 3.0e38 past the largest float, about 3.4e38.
    // The mix of 50 sends the broken sample down the dry and the wet path.
    const Rig::Settings settings { { "mix", 50.0f }, { "input_level", 6.0f } };
    const auto clean = Rig (settings).play (chord);

    for (const auto broken : { NAN, INFINITY, -INFINITY, 3.0e38f, -9.0e5f })
    {
        auto input = chord;
        input[1000] = broken;
        const auto output = Rig (settings).play (input);

        EXPECT_TRUE (std::isfinite (peakOf (output))) << broken;
        // The break is at sample 1000; by the last 4000 samples the output must have come back to
        // the undisturbed one.
        EXPECT_LT (largestDifference (std::span (output).last (4000), std::span (clean).last (4000)), 0.02f) << broken;
    }
}

TEST (Preparation, RunsLowAndMissingRatesAs44100)
{
    const auto expected = Rig ({}, 44100.0).play (chord);

    for (const auto& [rate, blockSize] : { std::pair { 22050.0, 512 }, { 0.0, 0 }, { NAN, 512 } })
    {
        // The rig is first prepared at 48000 Hz, so the fallback has to replace a valid earlier
        // rate and not merely keep it.
        Rig rig;
        rig->prepareToPlay (rate, blockSize);

        EXPECT_EQ (rig->processorInfo->sampleRate, 44100.0);
        EXPECT_LT (largestDifference (rig.play (chord), expected), 1.0e-5f) << rate;
    }
}

TEST (Preparation, WaitsForTheBlockInProgress)
{
    Rig rig;
    // Declared outside the locked scope because the destructor of a future from std::async waits
    // for its task. Destroyed while the lock is held, it would wait forever for a preparation that
    // needs that lock.
    std::future<void> panic;

    {
        // Holding the callback lock stands for a block being processed. The preparation must still
        // be waiting after 300 ms, and must finish once the scope ends.
        const juce::ScopedLock blockInProgress (rig->getCallbackLock());
        panic = std::async (std::launch::async, [&] { rig->prepareToPlay (96000.0, 64); });
        EXPECT_EQ (panic.wait_for (std::chrono::milliseconds (300)), std::future_status::timeout);
    }

    panic.get();
    EXPECT_EQ (rig->processorInfo->blockSize, 64);
}
