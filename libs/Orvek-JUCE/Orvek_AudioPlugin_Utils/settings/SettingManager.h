#pragma once

#include "../presets/PresetManager.h"
#include "GuiResizeManager.h"

namespace Orvek_JUCE
{
/** Keeps the preset folders, the default preset, the proposals for a new preset and the window's
    scale in the edition's settings file. Message thread only.

    Instances share the file, and the last to write it wins. */
class SettingManager
{
public:
    static inline const juce::Identifier settingTag { "BasicSetting" };

    /** Reads nothing yet. The two managers must outlive this one. */
    SettingManager (Preset::PresetManager*, GuiResizeManager*);

    /** For start-up: reads the file, scans the preset folders and loads the default preset that the
        file names. A missing file is written; an unusable one leaves the values as they are. */
    void loadSetting();

    /** Writes the file and, with reload, rescans the preset folders. Never changes the sound.
        After a failure the old file is whole, and the new values hold for this instance. */
    bool saveSetting (bool reload);

    /** Makes the selected preset the default, saves the settings and loads that preset afresh. */
    bool saveSelectedPresetAsDefault();

    const juce::File settingsFile;
    Preset::PresetManager* const presetManager;
    GuiResizeManager* const guiResizeManager;

private:
    juce::XmlElement toXml() const;

    /** Returns whether the settings name a default preset that is stored. */
    bool applyAndRescan (const juce::XmlElement* settings);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingManager)
};
} // namespace Orvek_JUCE
