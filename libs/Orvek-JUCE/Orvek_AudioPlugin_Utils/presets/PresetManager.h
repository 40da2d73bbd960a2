#pragma once

#include "../state/ParameterValues.h"
#include "PresetFile.h"

namespace Orvek_JUCE::Preset
{
/** The presets of one plug-in instance: those on offer, the selected one, and whether the sound
    has left it ("dirty").

    Everything is for the message thread, or for a thread that holds the message manager's lock,
    unless it says "any thread". Start-up is the exception, as some hosts create a plug-in on
    another thread: a load made there cannot be undone. */
class PresetManager final : public juce::AudioProcessorValueTreeState::Listener, private juce::Timer
{
public:
    static inline const juce::Identifier presetStateTag { "Preset_State" };
    static inline const juce::Identifier presetDirtyTag { "preset_dirty" };
    static inline const juce::Identifier presetAndStateTag { "preset_and_state" };
    static inline const juce::Identifier settingTag { "preset_manager_settings" };
    static inline const juce::Identifier presetDirectoryTag { "preset_directory" };
    static inline const juce::Identifier defaultPresetTag { "default_preset" };
    static inline const juce::Identifier defaultPresetNameTag { "default_preset_name" };
    static inline const juce::Identifier defaultPresetVendorTag { "default_preset_vendor" };
    static inline const juce::Identifier defaultPresetCategoryTag { "default_preset_category" };

    /** Always called with the message manager locked: at once for a change made that way, and from
        the message thread a moment later for any other, such as automation. */
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void presetListUpdated() {}
        virtual void presetDirtyStatusChanged() {}
        virtual void selectedPresetChanged() {}
    };

    /** An owner that is about to load the settings, which scans, can spare the first scan. */
    enum class FirstScan
    {
        now,
        later
    };

    /** Creates the user preset folder if it is missing. Selects nothing. */
    PresetManager (juce::AudioProcessorValueTreeState&, std::vector<PresetFile> factoryPresets,
                   const juce::String& pluginName, const juce::StringArray& acceptablePlugins,
                   FirstScan = FirstScan::now);
    ~PresetManager() override;

    //==============================================================================
    /** The stored presets under the keys 0 to n - 1, factory presets first. A rescan replaces them all. */
    const std::map<int, PresetFile>& getPresets() const { return presets; }
    const std::unordered_map<juce::String, int>& getVendorCounts() const { return vendorCounts; }

    /** The key of the stored preset from the same file or, failing that, of the first equivalent one. */
    std::optional<int> findKey (const PresetFile&) const;
    int getIndexForPreset (const PresetFile& preset) const { return findKey (preset).value_or (0); }

    /** The rescan. It reads every preset file, and leaves the selection and the sound alone. */
    void loadPresetsFromFolder();

    /** Stores a preset until the next rescan. */
    const std::pair<const int, PresetFile>& addFactoryPreset (PresetFile&&);

    /** Lists a folder, unless it is listed or its path is empty. Does not rescan. */
    void setUserPresetPath (const juce::File& folder);

    //==============================================================================
    /** One of the stored presets, or null. */
    const PresetFile* getDefaultPreset() const;

    /** Makes the stored preset of this name and vendor the default of every instance in the process,
        storing this one if there is none. Loads and writes nothing. */
    void setDefaultPreset (PresetFile&&);

    /** The same for the stored preset with exactly these details. False, with nothing changed,
        if there is none. */
    bool setDefaultPreset (const juce::String& name, const juce::String& vendor, const juce::String& path);

    /** Loads the process's default preset or, if that is not stored here, resets the parameters. */
    void loadDefaultPreset();

    //==============================================================================
    /** Null before the first load and after a deletion. Any thread but the audio thread. */
    std::shared_ptr<const PresetFile> getSelectedPreset() const;

    /** Any thread. */
    bool isDirty() const { return dirty; }

    /** Selects and applies a preset as one undoable step. Ignores null and a preset without state.
        A parameter that the preset does not mention keeps its value. */
    void loadPresetSafe (std::unique_ptr<PresetFile>);

    /** Applies a parameter state as one undoable step that selects a preset, if one is given, and
        sets the dirty flag. A null state leaves the parameters alone. */
    void loadPresetState (const juce::XmlElement* state, std::unique_ptr<PresetFile> preset, bool markDirty);

    //==============================================================================
    /** Writes the current sound as a preset, selects it and rescans. False, with nothing changed,
        if the name or vendor is empty, the vendor is reserved or the file cannot be written. */
    [[nodiscard]] bool savePreset (const juce::String& name, const juce::String& vendor, const juce::String& category,
                                   bool favourite, const juce::File& file, const juce::String& comment);

    /** Sets the selected preset's favourite flag, also in its file if it has one, and rescans. The
        sound, the dirty flag and the undo history stay as they are. False, with nothing changed, if
        no preset is selected or the file cannot be read or written. */
    [[nodiscard]] bool setFavourite (bool favourite);

    /** Deletes a preset's file, drops the selection, rescans and loads the default preset. If the
        file cannot be removed, nothing changes. */
    void deletePreset (const juce::File& file);

    /** The maker's name, in any letter case, marks the factory presets. */
    static bool isReservedVendor (const juce::String& vendor);

    //==============================================================================
    /** The selected preset with its dirty flag, or null, to be saved beside these values. The flag
        is also set where the values are not the preset's own, as when a load on another thread was
        half done as they were taken. Any thread but the audio thread. */
    std::unique_ptr<juce::XmlElement> saveXMLState (const ParameterValues& savedValues) const;

    /** The parameters' values at this moment, as a state element. Any thread but the audio thread. */
    std::unique_ptr<juce::XmlElement> saveParameterState() const;

    /** Takes back what the two above gave, and empties the undo history. Without a preset state it
        selects the default preset. Any thread but the audio thread. */
    void restoreState (const juce::XmlElement* presetState, const juce::XmlElement& parameterState);

    /** Any thread but the audio thread; without the message manager's lock it takes effect a moment later. */
    void clearUndoHistory();

    /** For whatever undoes or redoes, just before: enters the latest edits into the history, and
        empties it if a restore elsewhere has made it stale, so that no step reaches back past the
        restore. Message thread. */
    void bringHistoryUpToDate();

    /** Any thread. Away from the message thread it neither allocates nor locks. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    //==============================================================================
    juce::AudioProcessorValueTreeState& valueTreeState;
    const juce::Identifier treeType;
    const juce::String pluginName; ///< Names the user preset folder, and is the presets' file extension.
    const juce::File userPresetFolder;

    juce::ListenerList<Listener> listeners;

    /** The full paths of the folders that are scanned; at first only the user preset folder. */
    juce::StringArray presetFolders;

    // Proposed to the user for a new preset.
    juce::String defaultName { "Preset Name" };
    juce::String defaultVendor { "User" };
    juce::String defaultCategory;

    /** Set before an undo or redo: the next change of a dirty preset may make it clean again. */
    bool checkingEquivalence = false;

private:
    class PresetSwitcher;
    class AddOrRemovePrameterChangeListener;

    /** A preset as it was loaded. */
    struct Selection
    {
        std::shared_ptr<const PresetFile> preset;
        ParameterValues cleanValues; ///< What the load applied. A host's state may hold other values than the preset's.
    };

    enum News : unsigned
    {
        listChanged = 1,
        dirtyChanged = 2,
        selectionChanged = 4
    };

    Selection getSelection() const;
    /** Null, or a preset without state, keeps the selected preset. */
    Selection makeSelection (std::unique_ptr<PresetFile>, const ParameterValues& appliedValues) const;
    void swapSelection (Selection& other, bool& otherDirty);
    void switchUndoably (Selection, bool markDirty, const ParameterValues&);
    void switchDirectly (Selection, bool markDirty, const ParameterValues&);
    void refreshHostDisplay();
    void markDirtyUnlessAsLoaded();

    bool hasReturnedToPreset();
    void setListening (bool shouldListen);
    void announce (unsigned news);
    void timerCallback() override;

    std::unique_ptr<PresetFile> findDefaultPreset();

    const juce::StringArray acceptablePlugins;
    const std::vector<PresetFile> factoryPresets;
    std::unordered_map<juce::String, int> vendorCounts;

    /** Guards the four members below it. Never held while calling a listener, a parameter, the host
        or the file system, so it cannot take part in a deadlock. Only the message thread changes
        the stored presets, and so may read them without it. */
    juce::CriticalSection lock;
    std::map<int, PresetFile> presets;
    const PresetFile* defaultPreset = nullptr;
    Selection current;
    std::atomic<bool> isSelected { false };

    std::atomic<bool> dirty { false };
    std::atomic<int> loadsInProgress { 0 };
    std::atomic<unsigned> pendingNews { 0 };
    std::atomic<bool> historyIsStale { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
} // namespace Orvek_JUCE::Preset
