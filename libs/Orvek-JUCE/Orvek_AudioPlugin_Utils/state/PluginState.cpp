/*
 * Packs the parameters, the preset state and the quality mode into one XML element within JUCE's
 * binary wrapping, and unpacks it again. Restoring changes nothing until the header, the XML and
 * the parameter element have all been found; then it sets the mode and leaves the rest to the
 * preset manager.
 */
#include "PluginState.h"

#include "../ProcessorInfo.h"
#include "../io/Xml.h"

namespace Orvek_JUCE::PluginState
{
namespace
{
/** Undoes AudioProcessor::copyXmlToBinary(). JUCE's own inverse would parse the text unscreened. */
std::unique_ptr<juce::XmlElement> unwrap (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magicNumber = 0x21324356;
    constexpr int headerSize = 8;

    if (data == nullptr || sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (data) != magicNumber)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    // The stored length comes from the data and may exceed the block. If 100 bytes claim a text of
    // 5000, only the 92 after the header are parsed.
    const auto storedLength = juce::ByteOrder::littleEndianInt (bytes + sizeof (magicNumber));

    return Xml::parse (bytes + headerSize, std::min (storedLength, (juce::uint32) (sizeInBytes - headerSize)));
}
} // namespace

PluginState::PluginState (Preset::PresetManager& presets, std::atomic<int>& qualityMode)
    : presetManager (presets),
      mode (qualityMode)
{}

void PluginState::save (juce::MemoryBlock& destination) const
{
    juce::XmlElement root (pluginStateTag);
    root.setAttribute (audioQualityTag, mode.load());
    // One snapshot serves both elements, so automation that moves in between cannot make them
    // disagree.
    const auto values = ParameterValues::current (presetManager.valueTreeState);
    root.addChildElement (values.toXml (presetManager.treeType).release());

    if (auto presetState = presetManager.saveXMLState (values))
        root.addChildElement (presetState.release());

    juce::AudioProcessor::copyXmlToBinary (root, destination);
}

void PluginState::restore (const void* data, int sizeInBytes)
{
    const auto root = unwrap (data, sizeInBytes);
    const auto* parameters = root != nullptr ? Xml::findChild (*root, presetManager.treeType) : nullptr;

    // Only the parameters are required; a missing preset element goes to restoreState() as null.
    if (parameters == nullptr)
        return;

    // First, so that the preset manager's listeners find the whole state in place.
    if (const auto quality = Xml::getInteger (*root, audioQualityTag);
        quality == ProcessorInfo::highQuality || quality == ProcessorInfo::lowLatency)
        mode = (int) quality;

    presetManager.restoreState (Xml::findChild (*root, Preset::PresetManager::presetStateTag), *parameters);
}
} // namespace Orvek_JUCE::PluginState
