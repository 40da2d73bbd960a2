/*
 * Measures the doubler's delay by sending it a rising ramp of sample numbers: what comes out is
 * the number of an earlier sample, and the difference is the delay in samples. Probe counts on
 * across blocks, so successive calls of delays form one signal. Readings mean something only once
 * the ramp has run for longer than the delay, hence the long first calls.
 */
#include <Signals.h>
#include <dsp/Doubler.h>

#include <gtest/gtest.h>

namespace
{
/** Feeds a doubler the sample numbers, so that its output tells the delay. */
struct Probe
{
    Probe (float rate, int blockSize, bool firstChannel)
    {
        doubler.setFirstChannel (firstChannel);
        doubler.prepareToPlay (rate, blockSize);
    }

    test::Signal delays (float doubling, int length)
    {
        test::Signal block (length);
        // iota counts on a copy, so time still stands at the block's first number when the loop
        // below starts.
        std::iota (block.begin(), block.end(), time);
        doubler.updateDelay (doubling);
        doubler.processSamples (block.data(), length);

        for (auto& sample : block)
            sample = time++ - sample;

        return block;
    }

    Orvek_DSP::Doubler doubler;
    float time = 0.0f;
};
} // namespace

TEST (Doubler, DelayDoesNotDependOnBlockLength)
{
    // Negative milliseconds delay the first channel and positive ones the other: -20 ms at 48 kHz
    // is 960 samples. Fractions round up, so 44.1 samples become 45.
    for (const auto& [rate, firstChannel, doubling, delay] : { std::tuple { 48000.0f, true, 0.0f, 0.0f },
                                                               { 48000.0f, true, -20.0f, 960.0f },
                                                               { 48000.0f, false, -20.0f, 0.0f },
                                                               { 48000.0f, true, 1.0f, 0.0f },
                                                               { 48000.0f, false, 1.0f, 48.0f },
                                                               { 48000.0f, true, -100.0f, 4800.0f },
                                                               { 44100.0f, true, -1.0f, 45.0f },
                                                               { 44100.0f, true, -0.5f, 23.0f },
                                                               { 192000.0f, false, 100.0f, 19200.0f } })
    {
        for (const auto prepared : { 512, 32768 })
        {
            Probe probe (rate, prepared, firstChannel);
            // Outlasts the longest delay here, 19200 samples. The first delay after preparing must
            // apply at once, as a fade over 32768 samples would still be running.
            probe.delays (doubling, 20000);

            for (const auto length : { 512, 1, 256, 40000 })
                EXPECT_EQ (probe.delays (doubling, length), test::Signal (length, delay))
                    << doubling << " ms at " << rate;
        }
    }
}

TEST (Doubler, StartsAtTheCurrentDelayWithAnEmptyHistory)
{
    Probe probe (48000.0f, 512, true);
    probe.delays (0.0f, 2000);
    probe.doubler.prepareToPlay (48000.0f, 512);

    // With the history cleared, 960 zeros come before the first 1. Old ramp numbers or a fade from
    // the former delay of 0 would show up among them.
    test::Signal block (961, 1.0f), expected (960, 0.0f);
    expected.push_back (1.0f);

    probe.doubler.updateDelay (-20.0f);
    probe.doubler.processSamples (block.data(), 961);
    EXPECT_EQ (block, expected);
}

TEST (Doubler, FadesToANewDelayOverOnePreparedBlock)
{
    Probe probe (48000.0f, 512, true);
    probe.delays (-20.0f, 1024);

    // The delay falls linearly from 960 to 480, passing 720 at sample 256, and stays at 480 for
    // the last 88 samples.
    for (int n = 0; const auto delay : probe.delays (-10.0f, 600))
        ASSERT_NEAR (delay, 960.0 - 480.0 * std::min (n++, 512) / 512.0, 0.01) << n;
}

TEST (Doubler, NeverStepsHoweverTheChangesAndBlocksCome)
{
    // A prepared block of 1 still fades over 32 samples. The longest delay is 4800 samples, so a
    // step may reach 4800 / 512 = 9.375 in the first case and 150 in the second.
    for (const auto& [prepared, fade] : { std::pair { 512, 512.0f }, { 1, 32.0f } })
    {
        Probe probe (48000.0f, prepared, true);
        auto last = probe.delays (0.0f, 5000).back();
        Dice dice (3);

        for (int block = 0; block < 300; ++block)
        {
            const auto doubling = (float) dice.between (-100.0, 20.0);

            // A block of 0 changes the delay without a sample, and 300 is shorter than a fade of
            // 512, so changes also arrive in mid-fade. last carries over, which checks the seams
            // between blocks.
            for (const auto delay : probe.delays (doubling, std::array { 0, 1, 7, 300 }[block % 4]))
                ASSERT_LE (std::abs (delay - std::exchange (last, delay)), 4800.0f / fade + 0.1f);
        }
    }
}
