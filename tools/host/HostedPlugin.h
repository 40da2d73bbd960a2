#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "Clip.h"

namespace host
{
/** The built bundle, loaded through its VST3 interface.

    Everything but process() belongs to the message thread. Whatever goes wrong throws a Failure. */
class HostedPlugin
{
public:
    static constexpr int defaultBlockSize = 512;

    HostedPlugin();

    static juce::File bundle() { return juce::File (juce::String::fromUTF8 (TARVO_BUNDLE)); }

    juce::AudioPluginInstance& instance() { return *plugin; }

    /** See HostedParameter. */
    void set (const juce::String& parameterId, const juce::String& value);

    /** 1 is "HighQuality", 2 is "LowLatency". */
    void setQuality (int mode);

    /** What a host would store in its project. */
    juce::MemoryBlock getState();
    void setState (const juce::MemoryBlock&);

    void prepare (int numChannels, double sampleRate, int blockSize = defaultBlockSize);

    /** Processes audio of any length in place, in blocks of at most the prepared size. */
    void process (juce::AudioBuffer<float>&);

    /** Prepares for the clip and plays it through. */
    Clip render (Clip);

private:
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};
} // namespace host
