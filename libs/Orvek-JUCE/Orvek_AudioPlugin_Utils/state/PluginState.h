#pragma once

#include "../presets/PresetManager.h"

namespace Orvek_JUCE::PluginState
{
/** What the host keeps in its project: the parameters, the selected preset and the quality mode.

    The host may call from any thread. */
class PluginState
{
public:
    static inline const juce::Identifier pluginStateTag { "PluginState" };
    static inline const juce::Identifier audioQualityTag { "audio_quality" };

    PluginState (Preset::PresetManager&, std::atomic<int>& qualityMode, juce::AudioProcessor::WrapperType);

    /** Never waits for the message thread. */
    void save (juce::MemoryBlock& destination) const;

    /** Empties the undo history. Data that is damaged or not ours changes nothing.
        Holds the message manager's lock, except under AAX. */
    void restore (const void* data, int sizeInBytes);

private:
    Preset::PresetManager& presetManager;
    std::atomic<int>& mode;
    const juce::AudioProcessor::WrapperType wrapperType;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginState)
};
} // namespace Orvek_JUCE::PluginState
