/*
 * Merges this instance's preset folders, default preset and window scale into an XML file that
 * other instances write too. A save takes the process lock, reads the file again, lays this
 * instance's changes over it and writes the result. Changes are found by comparing the current
 * values with those remembered at the last load or save, so that memory may move on only together
 * with the file. A reload then hands the merged settings to the preset manager and rescans its
 * folders.
 */
#include "SettingManager.h"

#include "../Product.h"
#include "../io/Xml.h"
#include "FolderList.h"

namespace Orvek_JUCE
{
namespace
{
using Preset::PresetFile;
using Preset::PresetManager;

/** Long enough for any other process's save, short enough for a click to stay a click. */
constexpr int lockTimeoutMs = 1000;

/** Null also when the first section of that name has it in another letter case. */
juce::XmlElement* findSection (const juce::XmlElement* settings, const juce::Identifier& tag)
{
    auto* section = Xml::hasTag (settings, SettingManager::settingTag) ? Xml::findChild (*settings, tag) : nullptr;
    return Xml::hasTag (section, tag) ? section : nullptr;
}

/** A new, empty child, in place of the first that has this tag in any letter case. */
juce::XmlElement* replaceChild (juce::XmlElement& parent, const juce::Identifier& tag)
{
    auto* child = new juce::XmlElement (tag);

    // A second child beside the old one would stay hidden, because findSection looks only at the
    // first match. Replacing deletes the old element, so no pointer to it may be used afterwards;
    // the parent owns the new one.
    if (auto* old = Xml::findChild (parent, tag))
        parent.replaceChildElement (old, child);
    else
        parent.addChildElement (child);

    return child;
}

void nameDefaultPreset (juce::XmlElement& section, const PresetFile& preset)
{
    auto* element = replaceChild (section, PresetManager::defaultPresetTag);
    element->setAttribute (PresetFile::nameTag, preset.name);
    element->setAttribute (PresetFile::vendorTag, preset.vendor);
    element->setAttribute (PresetFile::fileTag, preset.file.getFullPathName());
}
} // namespace

// The lock's name holds the edition and the logon name, so processes of one user and edition
// exclude each other. A logon name may contain characters that a file name cannot, hence the
// conversion.
SettingManager::SettingManager (PresetManager* presets, GuiResizeManager* windowScale)
    : settingsFile (Product::getDataFolder (Product::edition).getChildFile (juce::String (Product::edition) + ".cfg")),
      presetManager (presets),
      guiResizeManager (windowScale),
      fileLock (juce::File::createLegalFileName (juce::String (Product::edition) + "-settings-"
                                                 + juce::SystemStats::getLogonName()))
{}

void SettingManager::loadSetting()
{
    // This writes the current values, so that the parse below normally finds a file.
    if (! settingsFile.existsAsFile())
        saveSetting (false);

    const auto settings = Xml::parseFile (settingsFile);

    // The scale is applied here and not in applyAndRescan(), so a later reload leaves an open
    // window alone. A negative number wraps to a huge unsigned one, which setPercentage() turns
    // into 100.
    if (const auto* scale = findSection (settings.get(), GuiResizeManager::settingTag))
        guiResizeManager->setPercentage (
            (std::uint64_t) Xml::getInteger (*scale, GuiResizeManager::defaultPercentageTag));

    if (applyAndRescan (settings.get()))
        presetManager->loadDefaultPreset();

    markAsSaved();
}

bool SettingManager::saveSetting (bool reload)
{
    const auto settings = writeMerged();

    // This comes before markAsSaved(), so that folders taken over from other instances count as
    // saved. Otherwise the next save would take them for additions of this instance and bring back
    // one that another had removed. After a failed write, null still rescans the present folders.
    if (reload)
        applyAndRescan (settings.has_value() ? &*settings : nullptr);

    // After a failure the old memory stays, so the next save finds the same changes again.
    if (settings.has_value())
        markAsSaved();

    return settings.has_value();
}

bool SettingManager::addPresetFolder (const juce::File& folder)
{
    // A listed folder that is missing from savedFolders counts as newly added, so the merge puts
    // it back even if the file has lost it.
    savedFolders.removeString (folder.getFullPathName());
    presetManager->setUserPresetPath (folder);
    return saveSetting (true);
}

bool SettingManager::saveSelectedPresetAsDefault()
{
    const auto selected = presetManager->getSelectedPreset();

    // Only after the reload are the stored presets those that the next instance will find.
    const auto key = selected != nullptr && saveSetting (true) ? presetManager->findKey (*selected) : std::nullopt;

    if (! key.has_value())
        return false;

    const auto& preset = presetManager->getPresets().at (*key);
    // The dereference relies on writeMerged() calling this after the merge, which creates the
    // section if the file has none.
    const auto nameDefault = [&] (juce::XmlElement& settings)
    { nameDefaultPreset (*findSection (&settings, PresetManager::settingTag), preset); };

    // The file comes first: if this write fails, the preset manager still has its old default.
    if (! writeMerged (nameDefault).has_value())
        return false;

    presetManager->setDefaultPreset (preset.name, preset.vendor, preset.file.getFullPathName());
    presetManager->loadDefaultPreset();
    return true;
}

std::optional<juce::XmlElement> SettingManager::writeMerged (const std::function<void (juce::XmlElement&)>& change)
{
    // A process that saved between this one's reading and writing would lose its changes.
    if (! fileLock.enter (lockTimeoutMs))
        return std::nullopt;

    // The guard runs after the return expression has been evaluated, so the lock is held until the
    // write has ended.
    const juce::ScopeGuard unlock { [this] { fileLock.exit(); } };
    auto settings = mergeIntoFileContents();

    if (change)
        change (settings);

    return Xml::writeFile (settingsFile, settings) ? std::optional (std::move (settings)) : std::nullopt;
}

juce::XmlElement SettingManager::mergeIntoFileContents() const
{
    // Copying the stored root keeps elements and attributes that this class does not know. A file
    // without a usable root is replaced by a new one, filled from this instance's values.
    const auto stored = Xml::parseFile (settingsFile);
    auto settings = Xml::hasTag (stored.get(), settingTag) ? *stored : juce::XmlElement (settingTag);

    mergePresetSettingsInto (settings);
    mergeScaleInto (settings);
    return settings;
}

void SettingManager::mergePresetSettingsInto (juce::XmlElement& settings) const
{
    auto* section = findSection (&settings, PresetManager::settingTag);

    // In an existing section only the folder list is rewritten; the default's name, vendor and
    // category stay as the file has them. Without a section there is nothing to merge with, so
    // this instance's values go in whole.
    if (section != nullptr)
    {
        const auto folders = FolderList::split (section->getStringAttribute (PresetManager::presetDirectoryTag));
        section->setAttribute (PresetManager::presetDirectoryTag, FolderList::join (mergeFoldersInto (folders)));
    }
    else
    {
        section = replaceChild (settings, PresetManager::settingTag);
        section->setAttribute (PresetManager::presetDirectoryTag, FolderList::join (presetManager->presetFolders));
        section->setAttribute (PresetManager::defaultPresetNameTag, presetManager->defaultName);
        section->setAttribute (PresetManager::defaultPresetVendorTag, presetManager->defaultVendor);
        section->setAttribute (PresetManager::defaultPresetCategoryTag, presetManager->defaultCategory);
    }

    // A default already in the file is kept, as another instance may have chosen it. That is why
    // saveSelectedPresetAsDefault() passes its own change to writeMerged().
    if (const auto* preset = presetManager->getDefaultPreset();
        preset != nullptr && Xml::findChild (*section, PresetManager::defaultPresetTag) == nullptr)
        nameDefaultPreset (*section, *preset);
}

// Applies the removals and additions since the last load or save to the file's list. With A, B
// saved, A, C now and A, B, D in the file, B goes and C comes, which gives A, D, C.
juce::StringArray SettingManager::mergeFoldersInto (juce::StringArray folders) const
{
    for (const auto& folder : savedFolders)
        if (! presetManager->presetFolders.contains (folder))
            folders.removeString (folder);

    for (const auto& folder : presetManager->presetFolders)
        if (! savedFolders.contains (folder))
            folders.add (folder);

    // Another instance may have added the same folder. Letter case counts, since two paths that
    // differ only in case can be two folders.
    folders.removeDuplicates (false);
    return folders;
}

void SettingManager::mergeScaleInto (juce::XmlElement& settings) const
{
    auto* section = findSection (&settings, GuiResizeManager::settingTag);

    // A new section gets the scale in any case. In an existing one an unchanged scale must not be
    // written: if this instance loaded 100 and another has since saved 150, the 150 stays.
    if (section == nullptr)
        section = replaceChild (settings, GuiResizeManager::settingTag);
    else if (guiResizeManager->percentage == savedPercentage)
        return;

    section->setAttribute (GuiResizeManager::defaultPercentageTag, (int) guiResizeManager->percentage);
}

void SettingManager::markAsSaved()
{
    savedFolders = presetManager->presetFolders;
    savedPercentage = guiResizeManager->percentage;
}

bool SettingManager::applyAndRescan (const juce::XmlElement* settings)
{
    const juce::XmlElement* defaultPreset = nullptr;

    if (const auto* presets = findSection (settings, PresetManager::settingTag))
    {
        presetManager->presetFolders =
            FolderList::split (presets->getStringAttribute (PresetManager::presetDirectoryTag));
        presetManager->defaultName = presets->getStringAttribute (PresetManager::defaultPresetNameTag);
        presetManager->defaultVendor = presets->getStringAttribute (PresetManager::defaultPresetVendorTag);
        presetManager->defaultCategory = presets->getStringAttribute (PresetManager::defaultPresetCategoryTag);
        defaultPreset = Xml::findChild (*presets, PresetManager::defaultPresetTag);
    }

    // The scan needs the new folder list, and setDefaultPreset() below needs the scanned presets,
    // so this order must hold. It also runs when there are no settings to apply.
    presetManager->loadPresetsFromFolder();

    return defaultPreset != nullptr
           && presetManager->setDefaultPreset (defaultPreset->getStringAttribute (PresetFile::nameTag),
                                               defaultPreset->getStringAttribute (PresetFile::vendorTag),
                                               defaultPreset->getStringAttribute (PresetFile::fileTag));
}
} // namespace Orvek_JUCE
