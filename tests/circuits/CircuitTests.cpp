/*
 * Checks the simulated circuits, in typed tests that run once for each of two kinds of network.
 * These tests build a CircuitChain for a sample rate, push a signal through it and judge its
 * level, its capacitor voltages or its exact equality with another chain. A chain keeps its state
 * from one call of process to the next, so the order of calls within a test matters. Two plain
 * tests measure the networks' error and pin down the base rate and number of copies that a sample
 * rate gets.
 */
#include <AllocationCounter.h>
#include <Comparison.h>
#include <Signals.h>

#include <gmock/gmock.h>

using namespace test;

template <typename UseReLU>
struct Circuits : testing::Test
{
    using Chain = CircuitChain<UseReLU::value>;
};

using TanhAndReLU = testing::Types<std::false_type, std::true_type>;
TYPED_TEST_SUITE (Circuits, TanhAndReLU, );

TEST (Accuracy, EveryModelAgreesWithNgspice)
{
    // Where the signal is gentle the networks' own errors show; where it is not, those of the sampling.
    for (const auto& [settings, allowed] : { std::pair { Comparison::Settings { 0.15, 0.03, 0.07, 0.0f }, 5.0e-5 },
                                             { { 0.15, 0.25, 0.5, 0.5f }, 3.0e-4 },
                                             { { 0.15, 1.0, 0.07, 0.8f }, 2.0e-4 },
                                             { { 0.15, 1.0, 1.0, 0.5f }, 6.0e-3 } })
    {
        // One comparison serves both kinds of network and each trained rate, so a row's limit has
        // to hold for all of them.
        const Comparison comparison (SyntheticGuitar (2002).play ({ 45, 52 }, 0.002, 0.1), settings);

        for (const auto rate : RateSet::trainedRates)
        {
            SCOPED_TRACE (testing::Message()
                          << rate << " Hz, peak " << settings.peak << ", sustain " << settings.sustain);
            EXPECT_LT (comparison.error<false> (rate), allowed);
            EXPECT_LT (comparison.error<true> (rate), allowed);
        }
    }
}

TEST (RateSet, IsTheNearestUpTo96kHzAndADivisorAbove)
{
    // 176400 is 2 x 88200 and 384000 is 4 x 96000, but 191999 falls just short of 2 x 96000 and so
    // gets a single copy.
    for (const auto& [rate, baseRate, copies] :
         { std::tuple { 22050.0f, 44100.0f, 1 },
           { 44144.0f, 44100.0f, 1 },
           { 48048.0f, 48000.0f, 1 },
           { 64000.0f, 48000.0f, 1 },
           { 66000.0f, 88200.0f, 1 }, // nearer by ratio, though not by difference
           { 96000.0f, 96000.0f, 1 },
           { 100000.0f, 96000.0f, 1 },
           { 176400.0f, 88200.0f, 2 },
           { 191999.0f, 96000.0f, 1 },
           { 352800.0f, 88200.0f, 4 },
           { 384000.0f, 96000.0f, 4 } })
    {
        EXPECT_EQ (RateSet (rate).baseRate(), baseRate) << rate;
        EXPECT_EQ (RateSet (rate).numCopies(), copies) << rate;
    }
}

TYPED_TEST (Circuits, StartAtTheOperatingPointOfTheSchematic)
{
    const auto near = [] (float C1, float C2, float C3) {
        return testing::Pointwise (testing::FloatNear (0.02f), std::array { C1, C2, C3 });
    };

    for (const auto rate : { 44100.0f, 48000.0f, 88200.0f, 96000.0f, 384000.0f })
    {
        SCOPED_TRACE (rate);
        typename TestFixture::Chain chain (rate, 1.0, 0.0f);

        // Half a second of silence has to stay below -70 dB from its first sample on, so the chain
        // must start settled instead of charging its capacitors audibly.
        EXPECT_LT (decibels (peakOf (chain.process (Signal ((std::size_t) rate / 2)))), -70.0);
        EXPECT_THAT (chain.booster.capacitorVoltages(), near (3.641f, 0.690f, 4.331f));
        EXPECT_THAT (chain.first.capacitorVoltages(), near (0.533f, 0.097f, 0.533f));
        // The first stage rests at 0.5326 * 0.92 - 0.83415 = -0.344 V, so the second stage's
        // middle capacitor holds 0.344 V more than the first's: 0.441 V.
        EXPECT_THAT (chain.second.capacitorVoltages(), near (0.464f, 0.097f + 0.344f, 0.464f));
        EXPECT_NEAR (chain.first.processAudio (0.0f), 0.5326f * 0.92f - 0.83415f, 1.0e-3f);
    }
}

TYPED_TEST (Circuits, AreAsLoudAtEveryRate)
{
    const auto play = [] (float rate)
    { return typename TestFixture::Chain (rate, 1.0, 0.5f).process (powerChord (rate, 0.25, 4.0)); };

    const auto usual = rmsOf (play (48000.0f));

    for (const auto rate : { 44144.0f, 48048.0f, 50000.0f, 64000.0f, 100000.0f, 176400.0f, 192000.0f, 384000.0f })
    {
        const auto output = play (rate);
        EXPECT_LT (peakOf (output), 1.0f) << rate;
        EXPECT_NEAR (decibels (rmsOf (output) / usual), 0.0, 0.5) << rate;
    }
}

TYPED_TEST (Circuits, At192kHzAreTwoInterleavedCircuitsAt96kHz)
{
    typename TestFixture::Chain both (192000.0f, 0.5, 0.5f), even (96000.0f, 0.5, 0.5f), odd (96000.0f, 0.5, 0.5f);

    // The tone stack has no twins.
    const auto clip = [] (auto& chain, float x)
    { return chain.second.processAudio (chain.first.processAudio (chain.booster.processAudio (x))); };

    // Sample 0 goes to the even circuit, sample 1 to the odd one, and so on; the results must be
    // exactly equal, not just close.
    for (int n = 0; const auto x : powerChord (192000.0, 0.05, 1.0))
        ASSERT_EQ (clip (both, x), clip (n++ % 2 == 0 ? even : odd, x)) << n;
}

TYPED_TEST (Circuits, SurviveTheWildestInputAndFallSilentAgain)
{
    for (const auto rate : RateSet::trainedRates)
    {
        typename TestFixture::Chain chain (rate, 1.0, 0.5f);
        Dice dice (7);
        Signal wild;

        // Random levels, each held for anything from a sample to a tenth of a second.
        while (wild.size() < (std::size_t) rate)
        {
            const auto hold = dice.logBetween (1.0, rate / 10.0);

            // Repeats the chosen hold for about a twentieth of a second, with a new level each
            // time: at 48 kHz a hold of 1 gives 2400 levels, one of 2400 or more a single level.
            // Draws beyond 16 either way end up exactly on the limit.
            for (auto left = rate / 20.0; left > 0.0; left -= hold)
                wild.insert (wild.end(), (std::size_t) hold,
                             std::clamp ((float) dice.between (-32.0, 32.0), -16.0f, 16.0f));
        }

        EXPECT_LT (peakOf (chain.process (wild)), 4.0f) << rate;

        chain.process (Signal ((std::size_t) rate * 2));
        EXPECT_LT (decibels (peakOf (chain.process (Signal (1000)))), -50.0) << rate;
    }
}

TYPED_TEST (Circuits, ForgetEverythingInAResetAndAllocateOnlyThere)
{
    const auto input = powerChord (48000.0, 0.05, 1.0);
    typename TestFixture::Chain fresh (48000.0f, 0.5, 0.5f), used (192000.0f, 0.5, 0.5f);

    auto samples = input;
    // The buffer is moved in and back out, so that an allocation counted here is the chain's own.
    EXPECT_EQ (countAllocations ([&] { samples = used.process (std::move (samples)); }), 0);
    // This is the reset: afterwards the chain that ran at 192 kHz must match a fresh one at 48 kHz
    // exactly.
    EXPECT_GT (countAllocations ([&] { used.prepare (48000.0f); }), 0);

    samples = input;
    EXPECT_EQ (countAllocations ([&] { samples = used.process (std::move (samples)); }), 0);
    EXPECT_EQ (samples, fresh.process (input));
}
