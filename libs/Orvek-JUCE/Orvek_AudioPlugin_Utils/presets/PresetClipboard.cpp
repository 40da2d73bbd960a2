/*
 * Writes the selected preset and the current parameter values as two children of one XML root, and
 * reads them back. Reading checks the root's tag before it touches the manager, then hands over
 * whatever parts it found in a single call.
 */
#include "PresetClipboard.h"

#include "../io/Xml.h"

namespace Orvek_JUCE::Preset
{
juce::String createClipboardText (const PresetManager& manager)
{
    // Both children are made from this one reading of the parameters, so they agree even if a
    // value moves meanwhile.
    const auto values = ParameterValues::current (manager.valueTreeState);
    auto presetState = manager.saveXMLState (values);

    if (presetState == nullptr)
        return {};

    juce::XmlElement root (PresetManager::presetAndStateTag);
    root.addChildElement (presetState.release());
    root.addChildElement (values.toXml (manager.treeType).release());
    return root.toString();
}

void loadClipboardText (PresetManager& manager, const juce::String& text)
{
    const auto root = Xml::parse (text);

    if (! Xml::hasTag (root.get(), PresetManager::presetAndStateTag))
        return;

    std::unique_ptr<PresetFile> preset;
    auto dirty = false;

    if (const auto* presetState = Xml::findChild (*root, PresetManager::presetStateTag))
    {
        if (const auto* element = Xml::findChild (*presetState, PresetFile::presetTag))
            preset = std::make_unique<PresetFile> (element);

        // A missing flag reads as 0, so not dirty.
        dirty = Xml::getInteger (*presetState, PresetManager::presetDirtyTag) != 0;
    }
    else
    {
        manager.loadDefaultPreset();
    }

    manager.loadPresetState (Xml::findChild (*root, manager.treeType), std::move (preset), dirty);
}
} // namespace Orvek_JUCE::Preset
