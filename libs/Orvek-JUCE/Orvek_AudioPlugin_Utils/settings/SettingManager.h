#pragma once

#include "../presets/PresetManager.h"
#include "GuiResizeManager.h"

namespace Orvek_JUCE
{
/** Keeps the preset folders, the default preset, the proposals for a new preset and the window's
    scale in the edition's settings file. Message thread only.

    Instances share the file, so each saves only what it has changed itself. Where two have changed
    the same setting, the last to save it wins. Instances in other processes, too: a save waits a
    moment for theirs, and fails if they take too long. */
class SettingManager
{
public:
    static inline const juce::Identifier settingTag { "BasicSetting" };

    /** Reads nothing yet. The two managers must outlive this one. */
    SettingManager (Preset::PresetManager*, GuiResizeManager*);

    /** For start-up: reads the file, scans the preset folders and loads the default preset that the
        file names. A missing file is written; an unusable one leaves the values as they are. */
    void loadSetting();

    /** Saves this instance's changes to the folders and the scale. With reload it then takes over the
        rest of the file, but for the scale, and rescans. Never changes the sound. After a failure the
        old file is whole, and the changes hold for this instance until a later save takes them. */
    bool saveSetting (bool reload);

    /** Lists a folder, also if another instance has removed it, and saves with a reload. */
    bool addPresetFolder (const juce::File& folder);

    /** Makes the selected preset the default, saves that and loads the preset afresh. False, with the
        old default and the sound kept, if no preset folder holds it or the file cannot be written. */
    bool saveSelectedPresetAsDefault();

    const juce::File settingsFile;
    Preset::PresetManager* const presetManager;
    GuiResizeManager* const guiResizeManager;

private:
    /** Merges this instance's changes and then the given one into the file, and returns what it wrote. */
    std::optional<juce::XmlElement> writeMerged (const std::function<void (juce::XmlElement&)>& change = {});

    /** What the file holds now, with this instance's changes, and with its values where the file has none. */
    juce::XmlElement mergeIntoFileContents() const;
    void mergePresetSettingsInto (juce::XmlElement& settings) const;
    void mergeScaleInto (juce::XmlElement& settings) const;
    juce::StringArray mergeFoldersInto (juce::StringArray folders) const;
    void markAsSaved();

    /** Returns whether the settings name a default preset that is stored. */
    bool applyAndRescan (const juce::XmlElement* settings);

    /** Held by a process from its reading of the file to its writing. */
    juce::InterProcessLock fileLock;

    // This instance's values at its last load or save. Where it differs from them, it has changes to save.
    juce::StringArray savedFolders;
    std::uint64_t savedPercentage = GuiResizeManager::fullSize;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingManager)
};
} // namespace Orvek_JUCE
