#pragma once

#include <Orvek_AudioPlugin_Utils.h>

namespace Orvek_JUCE
{
/** Calls a function on the message thread whenever the preset manager reports anything: at once if
    the report was made there, otherwise a moment later.

    Declare it as a view's last member, so that the calls end before the view falls apart. */
class PresetManagerWatcher final : private Preset::PresetManager::Listener, private juce::AsyncUpdater
{
public:
    PresetManagerWatcher (Preset::PresetManager& managerToWatch, std::function<void()> callback)
        : manager (managerToWatch),
          onChange (std::move (callback))
    {
        manager.listeners.add (this);
    }

    ~PresetManagerWatcher() override { manager.listeners.remove (this); }

private:
    void presetListUpdated() override
    {
        if (juce::MessageManager::existsAndIsCurrentThread())
            onChange();
        else
            triggerAsyncUpdate();
    }

    void presetDirtyStatusChanged() override { presetListUpdated(); }
    void selectedPresetChanged() override { presetListUpdated(); }
    void handleAsyncUpdate() override { onChange(); }

    Preset::PresetManager& manager;
    const std::function<void()> onChange;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManagerWatcher)
};
} // namespace Orvek_JUCE
