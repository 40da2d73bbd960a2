#pragma once

#include "../widgets/LabelNoEditable.h"
#include "FloatingWindow.h"

#include <Orvek_AudioPlugin_Utils.h>

namespace Orvek_JUCE
{
/** Lets the user add and remove the preset folders besides their own.

    Every change is saved at once, so "Cancel" takes nothing back. */
class SettingWindow : public FloatingWindow
{
public:
    /** Both must outlive the window. */
    SettingWindow (SettingManager&, ComponentList* listToDisable);
    ~SettingWindow() override;

    void paint (juce::Graphics& g) override { drawBlurredComponent (g); }
    void resized() override;
    void prepareToShow() override;

private:
    class PresetPathsComponent;

    SettingManager& settingManager;

    LabelNoEditable presetFoldersCaption { "PRESET FOLDERS", juce::Justification::centredLeft };
    LabelNoEditable preferenceCaption { "PREFERENCE", juce::Justification::centredLeft };
    juce::Viewport presetFoldersViewport;
    std::unique_ptr<PresetPathsComponent> presetPathsComponent;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingWindow)
};
} // namespace Orvek_JUCE
