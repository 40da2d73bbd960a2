#pragma once

#include <Files.h>
#include <HostedPlugin.h>
#include <JuceTestSupport.h>

#include <gmock/gmock.h>

namespace test
{
/** How a program ended, and what it printed on both streams. */
struct Outcome
{
    juce::uint32 exitCode;
    std::string text;
};

inline Outcome finish (juce::ChildProcess& process)
{
    const auto text = process.readAllProcessOutput().toStdString();
    process.waitForProcessToFinish (-1);
    return { process.getExitCode(), text };
}

inline Outcome runProgram (const juce::StringArray& command)
{
    juce::ChildProcess process;
    EXPECT_TRUE (process.start (command));
    return finish (process);
}

/** The command that runs the development host with the test's home as its working directory. */
inline juce::StringArray hostCommand (const juce::String& arguments)
{
    // The shell stays to turn a crash into an exit code: JUCE would report it as 0.
    juce::StringArray command { "sh", "-c", R"(cd && "$0" "$@"; exit $?)", TARVO_HOST };
    command.addTokens (arguments, false);
    return command;
}

inline Outcome runHost (const juce::String& arguments)
{
    return runProgram (hostCommand (arguments));
}

/** Moves each of the pedal's own parameters, switches too, to anywhere between 0 and 1. */
inline void scrambleParameters (host::HostedPlugin& plugin, juce::Random& random)
{
    for (auto* parameter : plugin.instance().getParameters())
        if (parameter != plugin.instance().getBypassParameter())
            parameter->setValue (random.nextFloat());
}

/** The root mean square of one channel of a clip. */
inline float level (const host::Clip& clip, int channel = 0)
{
    return clip.audio.getRMSLevel (channel, 0, clip.audio.getNumSamples());
}

/** Zero for clips of one shape, whatever their level and sign; one for clips with nothing in common. */
inline double difference (const host::Clip& first, const host::Clip& second, int channel = 0)
{
    double product = 0.0;

    for (int i = 0; i < first.audio.getNumSamples(); ++i)
        product += static_cast<double> (first.audio.getSample (channel, i)) * second.audio.getSample (channel, i);

    return 1.0 - std::abs (product) / first.audio.getNumSamples() / (level (first, channel) * level (second, channel));
}
} // namespace test
