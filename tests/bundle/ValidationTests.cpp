// What plug-in validators put a bundle through, and what careless hosts do to it.

#include "BundleTestSupport.h"

#include <PluginWindow.h>

#include <future>
#include <span>
#include <thread>

namespace
{
// Gives each test a freshly loaded plug-in. A test prepares it before calling processNoise(),
// which reports bad samples through ASSERT and so returns only from itself; callers that must stop
// as well wrap it in ASSERT_NO_FATAL_FAILURE.
class Validation : public testing::Test
{
protected:
    /** Processes a block of full-scale noise. Nothing unfit for the next plug-in may come out. */
    void processNoise (int numSamples, juce::Random& source)
    {
        // The width follows the layout that the instance currently has, so the same helper serves
        // mono and stereo.
        juce::AudioBuffer<float> block (instance.getMainBusNumInputChannels(), numSamples);

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            std::generate_n (block.getWritePointer (channel), numSamples, [&] { return source.nextFloat() * 2 - 1; });

        plugin.process (block);
        // Measured after processing, so this is the output level of the first channel.
        lastLevel = block.getRMSLevel (0, 0, numSamples);

        // isnormal() rejects NaN, infinities and subnormal numbers, but also zero, which is
        // therefore allowed separately.
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            for (const auto sample : std::span (block.getReadPointer (channel), numSamples))
                ASSERT_TRUE (sample == 0.0f || std::isnormal (sample)) << sample;
    }

    /** Processes automated blocks of changing length on a thread of its own while it lives. */
    std::jthread startAudioThread()
    {
        // Preparing happens on the caller's thread, before the new one exists, so the first block
        // cannot come too early.
        plugin.prepare (2, 48000.0);

        return std::jthread (
            [this] (std::stop_token stop)
            {
                // The thread has its own generator and leaves the fixture's random to the test.
                // The loop ends on a stop request, which the jthread's destructor makes before
                // joining, or at the first failure, so one bad sample does not flood the log.
                for (juce::Random source (2); ! stop.stop_requested() && ! HasFailure();)
                {
                    test::scrambleParameters (plugin, source);
                    // With a block size of 512 this gives 1 to 512 samples, never an empty block
                    // and never more than was prepared.
                    processNoise (1 + source.nextInt (instance.getBlockSize()), source);
                    std::this_thread::sleep_for (std::chrono::milliseconds (1));
                }
            });
    }

    host::HostedPlugin plugin;
    // Must stay below plugin, because members are initialised in the order of their declaration
    // and this reference comes out of it.
    juce::AudioPluginInstance& instance = plugin.instance();
    juce::Random random { 1 };
    float lastLevel = 0.0f;
};
} // namespace

TEST_F (Validation, PlaysAtAnyRateAndBlockSizeWithoutAReleaseInBetween)
{
    for (const auto quality : { 1, 2 })
    {
        plugin.setQuality (quality);

        for (const auto sampleRate : { 44100.0, 192000.0, 8000.0, 48000.0, 384000.0, 50000.5, 96000.0 })
        {
            for (const auto blockSize : { 64, 4096, 1, 1023 })
            {
                SCOPED_TRACE (testing::Message() << "mode " << quality << ", " << sampleRate << " Hz, " << blockSize);
                // Rates and sizes jump up and down, so state sized for the previous preparation
                // would show. Two qualities, seven rates and four sizes make 56 preparations in a
                // row on one instance.
                instance.prepareToPlay (sampleRate, blockSize);

                for (int block = 0; block < 10; ++block)
                {
                    test::scrambleParameters (plugin, random);
                    ASSERT_NO_FATAL_FAILURE (processNoise (blockSize, random));
                }
            }
        }
    }
}

TEST_F (Validation, OffersMonoAndStereoWithTheSameLayoutInAndOut)
{
    using Set = juce::AudioChannelSet;
    const auto sets = { Set::mono(), Set::stereo(), Set::createLCR(), Set::quadraphonic(), Set::create5point1() };

    for (const auto& input : sets)
    {
        for (const auto& output : sets)
        {
            SCOPED_TRACE (input.getDescription() + " to " + output.getDescription());
            const auto accepted = instance.setBusesLayout ({ { input }, { output } });
            // Of the 25 pairs, mono to mono and stereo to stereo are the two to be accepted.
            EXPECT_EQ (accepted, input == output && input.size() <= 2);

            // This also runs after a refusal: the plug-in must then still play in the layout it
            // reports. Releasing it afterwards lets the next change of layout meet an idle
            // instance.
            instance.prepareToPlay (44100.0, 256);
            processNoise (256, random);
            instance.releaseResources();
        }
    }
}

TEST_F (Validation, EveryValueHasATextThatLeadsBackToIt)
{
    for (const auto* parameter : instance.getParameters())
    {
        // Nothing has been moved yet, so a freshly loaded plug-in must stand at its defaults.
        EXPECT_NEAR (parameter->getValue(), parameter->getDefaultValue(), 1.0e-6f) << parameter->getName (100);

        for (const auto value : { 0.0f, 1.0f, random.nextFloat(), random.nextFloat(), random.nextFloat() })
        {
            const auto text = parameter->getText (value, 100);
            EXPECT_TRUE (text.isNotEmpty());
            // Compares the number in the text and not the raw value, because a text may round.
            // Whatever value the text leads to must be shown as the same number again.
            EXPECT_NEAR (parameter->getText (parameter->getValueForText (text), 100).getDoubleValue(),
                         text.getDoubleValue(), 1.0e-6);
        }
    }
}

TEST_F (Validation, AStateBringsBackEveryValueAndItsOwnBytes)
{
    const auto values = [this]
    {
        std::vector<float> result;

        for (const auto* parameter : instance.getParameters())
            result.push_back (parameter->getValue());

        return result;
    };

    for (int round = 0; round < 50 && ! HasFailure(); ++round)
    {
        SCOPED_TRACE (round);
        const auto state = plugin.getState();
        const auto savedValues = values();

        // Moves the values away before restoring them; otherwise a setState() that did nothing
        // would pass.
        test::scrambleParameters (plugin, random);
        plugin.setState (state);

        EXPECT_THAT (values(), testing::Pointwise (testing::FloatNear (1.0e-6f), savedValues));
        EXPECT_TRUE (plugin.getState() == state);

        // The next round starts from other values, each on a step of its parameter.
        for (auto* parameter : instance.getParameters())
            parameter->setValue (parameter->getValueForText (parameter->getText (random.nextFloat(), 100)));
    }
}

// JUCE's host halts its interface thread for each of these calls.
TEST_F (Validation, AStateComesBackByteForByteOnABackgroundThread)
{
    std::vector<juce::MemoryBlock> states;

    for (int round = 0; round < 20; ++round)
    {
        test::scrambleParameters (plugin, random);
        states.push_back (plugin.getState());
    }

    // If the saved states were equal, restoring the wrong one would go unnoticed.
    ASSERT_FALSE (states.front() == states.back());

    const auto restoreAndSave = [&]
    {
        for (const auto& state : states)
        {
            plugin.setState (state);
            EXPECT_TRUE (plugin.getState() == state);
        }
    };

    for (const auto withWindow : { false, true })
    {
        SCOPED_TRACE (withWindow ? "window open" : "window closed");
        const auto window = withWindow ? host::PluginWindow::open (instance) : nullptr;
        // Declared after window and so destroyed before it. The future's destructor waits for the
        // task, which keeps the window alive as long as the background thread may need it.
        const auto done = std::async (std::launch::async, restoreAndSave);

        // Polls without blocking, because the background calls need this thread to keep handling
        // messages. Waiting here with get() would leave both threads stuck.
        while (done.wait_for (std::chrono::seconds (0)) != std::future_status::ready)
            test::pumpMessages();
    }
}

TEST_F (Validation, AValueThatIsNoNumberDoesNotStopThePedal)
{
    plugin.prepare (2, 48000.0);

    for (auto* parameter : instance.getParameters())
    {
        // The default follows NaN for each parameter, so the pedal ends with its default settings
        // and the last block has to be audible again.
        for (const auto value : { NAN, parameter->getDefaultValue() })
        {
            SCOPED_TRACE (parameter->getName (100) + " at " + juce::String (value));
            parameter->setValue (value);
            ASSERT_NO_FATAL_FAILURE (processNoise (256, random));
        }
    }

    EXPECT_GT (lastLevel, 0.01f);
}

TEST_F (Validation, TheWindowComesAndGoesWhileTwoThreadsMoveTheParameters)
{
    // Declared first and so stopped last: audio keeps running through each opening and closing,
    // and through the final picture.
    const auto audioThread = startAudioThread();

    for (int opening = 0; opening < 5; ++opening)
    {
        const auto window = host::PluginWindow::open (instance);

        // The windows live for 0, 10, 20, 30 and 40 moves, so the first one closes straight after
        // opening.
        for (int move = 0; move < 10 * opening; ++move)
        {
            test::scrambleParameters (plugin, random);
            test::pumpMessages (5);
        }
    }

    EXPECT_TRUE (host::PluginWindow::open (instance)->takePicture().isValid());
}

TEST (Reloading, TheBundleCanBeUnloadedAndLoadedAgain)
{
    std::vector<juce::MemoryBlock> states;

    for (int load = 0; load < 3; ++load)
    {
        // Both instances live together and end with the pass, so the next pass starts with none
        // left. The state comes from the one whose window was never opened, and the first and
        // third loads must agree byte for byte.
        host::HostedPlugin first, second;
        host::PluginWindow::open (first.instance())->takePicture();
        states.push_back (second.getState());
    }

    EXPECT_TRUE (states.front() == states.back());
}
