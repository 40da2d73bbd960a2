#include "SettingManager.h"

#include "../Product.h"
#include "../io/Files.h"
#include "../io/Xml.h"
#include "FolderList.h"

namespace Orvek_JUCE
{
namespace
{
using Preset::PresetFile;
using Preset::PresetManager;

/** Null also when the first section of that name has it in another letter case. */
const juce::XmlElement* findSection (const juce::XmlElement* settings, const juce::Identifier& tag)
{
    const auto* section =
        Xml::hasTag (settings, SettingManager::settingTag) ? Xml::findChild (*settings, tag) : nullptr;
    return Xml::hasTag (section, tag) ? section : nullptr;
}
} // namespace

SettingManager::SettingManager (PresetManager* presets, GuiResizeManager* windowScale)
    : settingsFile (Product::getDataFolder (Product::edition).getChildFile (juce::String (Product::edition) + ".cfg")),
      presetManager (presets),
      guiResizeManager (windowScale)
{}

void SettingManager::loadSetting()
{
    if (! settingsFile.existsAsFile())
        saveSetting (false);

    if (applyAndRescan (Xml::parseFile (settingsFile).get()))
        presetManager->loadDefaultPreset();
}

bool SettingManager::saveSetting (bool reload)
{
    const auto settings = toXml();
    const auto written = Files::replaceWithText (settingsFile, settings.toString());

    // Not read back from the file: after a failed write, that would undo the user's change.
    if (reload)
        applyAndRescan (&settings);

    return written;
}

bool SettingManager::saveSelectedPresetAsDefault()
{
    if (const auto selected = presetManager->getSelectedPreset())
        presetManager->setDefaultPreset (PresetFile (*selected));

    const auto written = saveSetting (true);

    // The rescan drops a default that no preset folder holds.
    if (presetManager->getDefaultPreset() != nullptr)
        presetManager->loadDefaultPreset();

    return written;
}

juce::XmlElement SettingManager::toXml() const
{
    juce::XmlElement settings (settingTag);

    auto* presets = settings.createNewChildElement (PresetManager::settingTag);
    presets->setAttribute (PresetManager::presetDirectoryTag, FolderList::join (presetManager->presetFolders));
    presets->setAttribute (PresetManager::defaultPresetNameTag, presetManager->defaultName);
    presets->setAttribute (PresetManager::defaultPresetVendorTag, presetManager->defaultVendor);
    presets->setAttribute (PresetManager::defaultPresetCategoryTag, presetManager->defaultCategory);

    if (const auto* preset = presetManager->getDefaultPreset())
    {
        auto* element = presets->createNewChildElement (PresetManager::defaultPresetTag);
        element->setAttribute (PresetFile::nameTag, preset->name);
        element->setAttribute (PresetFile::vendorTag, preset->vendor);
        element->setAttribute (PresetFile::fileTag, preset->file.getFullPathName());
    }

    settings.createNewChildElement (GuiResizeManager::settingTag)
        ->setAttribute (GuiResizeManager::defaultPercentageTag, (int) guiResizeManager->percentage);

    return settings;
}

bool SettingManager::applyAndRescan (const juce::XmlElement* settings)
{
    if (const auto* scale = findSection (settings, GuiResizeManager::settingTag))
        guiResizeManager->setPercentage (
            (std::uint64_t) Xml::getInteger (*scale, GuiResizeManager::defaultPercentageTag));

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

    presetManager->loadPresetsFromFolder();

    if (defaultPreset == nullptr)
        return false;

    presetManager->setDefaultPreset (defaultPreset->getStringAttribute (PresetFile::nameTag),
                                     defaultPreset->getStringAttribute (PresetFile::vendorTag),
                                     defaultPreset->getStringAttribute (PresetFile::fileTag));
    return presetManager->getDefaultPreset() != nullptr;
}
} // namespace Orvek_JUCE
