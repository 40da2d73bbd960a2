#pragma once

#include "../presets/PresetManager.h"

namespace Orvek_JUCE::PluginState
{
/** What the host keeps in its project: the parameters, the selected preset and the quality mode.

    The host may call from any thread, and may halt the message thread until the call returns, so
    neither call waits for that thread. */
class PluginState
{
public:
    static inline const juce::Identifier pluginStateTag { "PluginState" };
    static inline const juce::Identifier audioQualityTag { "audio_quality" };

    PluginState (Preset::PresetManager&, std::atomic<int>& qualityMode);

    void save (juce::MemoryBlock& destination) const;

    /** Empties the undo history. Data that is damaged or not ours changes nothing.
        Away from the message thread, the history and the preset manager's listeners follow a moment later. */
    void restore (const void* data, int sizeInBytes);

private:
    Preset::PresetManager& presetManager;
    std::atomic<int>& mode;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginState)
};
} // namespace Orvek_JUCE::PluginState
