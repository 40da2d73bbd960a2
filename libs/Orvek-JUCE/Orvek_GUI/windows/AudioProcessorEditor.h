#pragma once

#include "../Colours.h"
#include "PresetSaveWindow.h"
#include "SettingWindow.h"

namespace Orvek_JUCE
{
/** What every editor of ours has: the two floating windows and the list of panels that they disable.

    The derived editor fills the list, styles the windows and adds them as hidden children. To
    disable one of the listed panels for reasons of its own, it calls the list's setAllowed(). */
class AudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    /** The managers must outlive the editor. */
    AudioProcessorEditor (juce::AudioProcessor& owner, Preset::PresetManager& presetManager,
                          SettingManager& settingManager)
        : juce::AudioProcessorEditor (owner),
          presetSaveWindow (presetManager, &componentsToDisable),
          settingWindow (settingManager, &componentsToDisable)
    {}

    ComponentList componentsToDisable;
    PresetSaveWindow presetSaveWindow;
    SettingWindow settingWindow;
    juce::Colour backgroundColour = Colours::backgroundBlack;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioProcessorEditor)
};
} // namespace Orvek_JUCE
