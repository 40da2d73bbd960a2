// The counter that the other tests use works at link time, and so cannot see into a library that
// is loaded later. This program replaces glibc's allocation functions for the whole process.

#include "BundleTestSupport.h"

#include <thread>

#ifdef __GLIBC__

static thread_local long allocations = 0;

#define COUNT_CALLS(name, parameters, arguments)                                                                       \
    extern "C" void* __libc_##name parameters;                                                                         \
    extern "C" [[gnu::visibility ("default")]] void* name parameters noexcept                                          \
    {                                                                                                                  \
        ++allocations;                                                                                                 \
        return __libc_##name arguments;                                                                                \
    }

COUNT_CALLS (malloc, (size_t size), (size))
COUNT_CALLS (calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS (realloc, (void* block, size_t size), (block, size))

TEST (Allocation, NoneOnTheAudioThreadWhileTheHostAutomatesEverything)
{
    constexpr auto blockSize = 512;
    host::HostedPlugin plugin;

    const auto beforePreparing = allocations;
    plugin.prepare (2, 48000.0, blockSize);
    ASSERT_GT (allocations, beforePreparing + 1000) << "the counter does not see the bundle load its models";

    auto guitar = host::guitarClip (2).audio;

    std::jthread audioThread (
        [&]
        {
            // The loader gives a thread the bundle's thread-local storage when the VST3 wrapper first
            // uses it. The wrapper's own bypass gets that over with, and reaches none of our listeners.
            plugin.instance().getBypassParameter()->setValue (1.0f);
            plugin.process (guitar);
            plugin.instance().getBypassParameter()->setValue (0.0f);

            juce::Random random (1);
            const auto beforePlaying = allocations;

            for (int start = 0; start + blockSize <= guitar.getNumSamples(); start += blockSize)
            {
                juce::AudioBuffer<float> block (guitar.getArrayOfWritePointers(), 2, start,
                                                1 + random.nextInt (blockSize));
                test::scrambleParameters (plugin, random);
                plugin.process (block);
            }

            EXPECT_EQ (allocations - beforePlaying, 0);
        });
}

#endif
