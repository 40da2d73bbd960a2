// The preset manager's stored presets, its default preset and its work on files.

#include "PresetManager.h"

#include "../Product.h"
#include "../io/Files.h"

namespace Orvek_JUCE::Preset
{
namespace
{
/** Finds a preset again after a rescan, or in another instance. */
struct PresetReference
{
    // Copies the three strings, so the reference stays usable after the preset itself is
    // destroyed.
    static PresetReference to (const PresetFile& preset)
    {
        return { preset.name, preset.vendor, preset.file.getFullPathName() };
    }

    // All three details must match exactly. A preset without a file has an empty path, so it is
    // told apart by name and vendor alone. The pointer leads into the map and holds until that
    // entry is removed; adding others does not move it.
    const PresetFile* findIn (const std::map<int, PresetFile>& presets) const
    {
        for (const auto& [key, preset] : presets)
            if (preset.name == name && preset.vendor == vendor && preset.file.getFullPathName() == path)
                return &preset;

        return nullptr;
    }

    juce::String name, vendor, path;
};

// The default preset of all the instances in this process.
std::mutex sharedDefaultMutex;
juce::String currentDefaultPresetName, currentDefaultPresetVendorName, currentDefaultPresetPath;

PresetReference getSharedDefault()
{
    const std::scoped_lock scope (sharedDefaultMutex);
    // The copy is complete before the mutex is released, so the three strings belong together.
    return { currentDefaultPresetName, currentDefaultPresetVendorName, currentDefaultPresetPath };
}

void setSharedDefault (const PresetFile& preset)
{
    const std::scoped_lock scope (sharedDefaultMutex);
    currentDefaultPresetName = preset.name;
    currentDefaultPresetVendorName = preset.vendor;
    currentDefaultPresetPath = preset.file.getFullPathName();
}

/** A preset from an old project, or one that an undo brought back, may be older than its file.
    What the file holds by now must survive, so it is read again, and left alone if it is gone or
    no longer one of ours. */
bool writeFavouriteFlag (const PresetFile& preset)
{
    PresetFile onDisk (preset.file);
    onDisk.favourite = preset.favourite;
    // Only the flag comes from memory; everything else that is written was just read from the
    // file.
    return onDisk.state != nullptr && onDisk.saveFile (preset.file);
}
} // namespace

void PresetManager::loadPresetsFromFolder()
{
    // The files are read before the lock is taken, as it must not be held during file access.
    auto candidates = factoryPresets;

    for (const auto& file : Files::findBelow (presetFolders, "*." + pluginName))
        candidates.emplace_back (file);

    {
        const juce::ScopedLock scope (lock);
        // Has to come before the clearing, which destroys the preset that defaultPreset points to.
        const auto oldDefault = defaultPreset != nullptr ? PresetReference::to (*defaultPreset) : PresetReference();

        presets.clear();
        vendorCounts.clear();

        // An unreadable file gave a candidate without state. Skipping it here keeps the keys
        // without gaps.
        for (auto& candidate : candidates)
            if (candidate.state != nullptr)
                addFactoryPreset (std::move (candidate));

        // Null if the old default is no longer among the stored presets.
        defaultPreset = oldDefault.findIn (presets);
    }

    // Moving presets out leaves the vector's size alone, so this still asks whether anything was
    // found. The lock is released by now, as listeners are called.
    if (! candidates.empty())
        announce (listChanged);
}

const std::pair<const int, PresetFile>& PresetManager::addFactoryPreset (PresetFile&& preset)
{
    // The lock can be re-entered: the rescan and setDefaultPreset already hold it when they call
    // this.
    const juce::ScopedLock scope (lock);
    // Must precede the move below, which takes the vendor's name away. A new vendor starts at
    // zero.
    ++vendorCounts[preset.vendor];
    // The size before insertion is the next free key: with three presets stored under 0 to 2, the
    // new one gets 3. This works because presets are never removed singly, only all at once.
    return *presets.emplace ((int) presets.size(), std::move (preset)).first;
}

std::optional<int> PresetManager::findKey (const PresetFile& preset) const
{
    // Without this check, a preset that has no file would match the first stored preset that has
    // none either.
    if (preset.file != juce::File())
        for (const auto& [key, stored] : presets)
            if (stored.file == preset.file)
                return key;

    for (const auto& [key, stored] : presets)
        if (preset.isEquivalentTo (stored))
            return key;

    return std::nullopt;
}

void PresetManager::setUserPresetPath (const juce::File& folder)
{
    if (folder != juce::File())
        presetFolders.addIfNotAlreadyThere (folder.getFullPathName());
}

//==============================================================================
const PresetFile* PresetManager::getDefaultPreset() const
{
    const juce::ScopedLock scope (lock);
    return defaultPreset;
}

void PresetManager::setDefaultPreset (PresetFile&& preset)
{
    if (preset.state == nullptr)
        return;

    const auto isNamesake = [&] (const auto& entry)
    { return entry.second.name == preset.name && entry.second.vendor == preset.vendor; };

    const juce::ScopedLock scope (lock);
    const auto namesake = std::ranges::find_if (presets, isNamesake);

    // The path is not compared, so among namesakes the lowest key wins, which puts factory presets
    // first. The argument is moved from only if there is no namesake.
    defaultPreset = namesake != presets.end() ? &namesake->second : &addFactoryPreset (std::move (preset)).second;
    // The shared mutex is taken inside the instance's lock and held only while the strings are
    // copied, so the two cannot block each other.
    setSharedDefault (*defaultPreset);
}

bool PresetManager::setDefaultPreset (const juce::String& name, const juce::String& vendor, const juce::String& path)
{
    const juce::ScopedLock scope (lock);
    const auto* stored = PresetReference { name, vendor, path }.findIn (presets);

    if (stored == nullptr)
        return false;

    defaultPreset = stored;
    setSharedDefault (*stored);
    return true;
}

std::unique_ptr<PresetFile> PresetManager::findDefaultPreset()
{
    const juce::ScopedLock scope (lock);
    // Looked up afresh on each call, because another instance may have changed the shared default
    // since. This also replaces the instance's own default, with null if the preset is not stored
    // here.
    defaultPreset = getSharedDefault().findIn (presets);
    // A copy, since loading takes ownership and the stored preset must stay in the map.
    return defaultPreset != nullptr ? std::make_unique<PresetFile> (*defaultPreset) : nullptr;
}

//==============================================================================
bool PresetManager::isReservedVendor (const juce::String& vendor)
{
    return vendor.equalsIgnoreCase (Product::maker);
}

bool PresetManager::savePreset (const juce::String& name, const juce::String& vendor, const juce::String& category,
                                bool favourite, const juce::File& file, const juce::String& comment)
{
    // A preset without a name or a vendor could never be read again.
    if (name.isEmpty() || vendor.isEmpty() || isReservedVendor (vendor))
        return false;

    auto preset = std::make_unique<PresetFile> (name, vendor, *saveParameterState(), category, favourite, file,
                                                acceptablePlugins);
    preset->extraInfo.setAttribute (PresetFile::commentTag, comment);

    // Written before anything is selected, so a failure leaves the selection and the list as they
    // were.
    if (! preset->saveFile (file))
        return false;

    loadPresetSafe (std::move (preset));
    loadPresetsFromFolder();
    return true;
}

bool PresetManager::setFavourite (bool favourite)
{
    const auto selected = getSelectedPreset();

    if (selected == nullptr)
        return false;

    // The selected preset is shared and const, and other threads may be reading it. A changed copy
    // takes its place instead.
    auto changed = std::make_shared<PresetFile> (*selected);
    changed->favourite = favourite;

    if (changed->file != juce::File() && ! writeFavouriteFlag (*changed))
        return false;

    {
        const juce::ScopedLock scope (lock);

        // Unless the host has restored another preset in the meantime.
        if (current.preset == selected)
            current.preset = std::move (changed);
    }

    announce (dirtyChanged);
    loadPresetsFromFolder();
    return true;
}

void PresetManager::deletePreset (const juce::File& file)
{
    // A path that is already gone counts as deleted, so the steps below still run for it.
    if (file.isDirectory() || ! file.deleteFile())
        return;

    {
        const juce::ScopedLock scope (lock);
        // Without this, loadDefaultPreset would keep the deleted preset selected whenever it finds
        // no default and merely resets the parameters.
        isSelected = false;
    }

    // Comes before loading the default, so that a deleted default preset is no longer found.
    loadPresetsFromFolder();
    loadDefaultPreset();
    // The rescan announces nothing if it found no candidates at all, and the list has changed even
    // then.
    announce (listChanged);
}
} // namespace Orvek_JUCE::Preset
