/*
 * Carries a preset between XML and its members. Every way of reading goes through initXML(), and a
 * state that is not null is the sign that it succeeded. Saving builds the element with toXML() and
 * lets Xml::writeFile() check and write it.
 */
#include "PresetFile.h"

#include "../Product.h"
#include "../io/Files.h"
#include "../io/Xml.h"

namespace Orvek_JUCE::Preset
{
namespace
{
std::unique_ptr<juce::XmlElement> copyOf (const juce::XmlElement* element)
{
    return element != nullptr ? std::make_unique<juce::XmlElement> (*element) : nullptr;
}

// The state is known by its place, not its tag: it is the first child.
const juce::XmlElement* findState (const juce::XmlElement& preset)
{
    const auto* first = preset.getFirstChildElement();
    return first != nullptr && ! first->isTextElement() ? first : nullptr;
}
} // namespace

PresetFile::PresetFile (const juce::String& presetName, const juce::String& presetVendor,
                        const juce::XmlElement& presetState, const juce::String& presetCategory, bool isFavourite,
                        juce::File presetFile, const juce::StringArray& plugins)
    : name (presetName),
      vendor (presetVendor),
      category (presetCategory),
      favourite (isFavourite),
      state (copyOf (&presetState)),
      file (std::move (presetFile)),
      acceptablePlugins (plugins)
{}

PresetFile::PresetFile (const juce::File& source) : file (source)
{
    initXML (Xml::parseFile (source).get());
}

// The element must not be null, as it is dereferenced below. One that initXML() refuses still
// yields a state: its first child, or itself if it has none.
PresetFile::PresetFile (const juce::XmlElement* element)
{
    initXML (element);

    if (state == nullptr)
    {
        // The whole element as state would nest one level deeper with every save and restore.
        const auto* firstChild = findState (*element);
        state = copyOf (firstChild != nullptr ? firstChild : element);
    }
    else if (const auto stored = Files::fromStoredPath (element->getStringAttribute (fileTag)); isStoredIn (stored))
    {
        // The path came with the XML and may be from another computer, so it counts only if the
        // file there holds this preset.
        file = stored;
    }
}

PresetFile::PresetFile (const void* data, int sizeInBytes)
{
    initXML (Xml::parse (data, (size_t) sizeInBytes).get());
}

PresetFile::PresetFile (const PresetFile& other)
    : name (other.name),
      vendor (other.vendor),
      category (other.category),
      favourite (other.favourite),
      state (copyOf (other.state.get())),
      file (other.file),
      acceptablePlugins (other.acceptablePlugins),
      extraInfo (other.extraInfo)
{}

// Stops at the first thing missing. Members read before that keep their values, so callers must
// test state, not name.
void PresetFile::initXML (const juce::XmlElement* element)
{
    if (! Xml::hasTag (element, presetTag))
        return;

    name = element->getStringAttribute (nameTag);

    if (name.isEmpty())
        return;

    // Tokens are neither trimmed nor matched loosely: "A,B" accepts edition B, "A, B" does not.
    acceptablePlugins = juce::StringArray::fromTokens (element->getStringAttribute (acceptablePluginsTag), ",", "");

    if (! acceptablePlugins.contains (Product::edition))
        return;

    version = element->getStringAttribute (versionTag);

    if (version.isEmpty())
        return;

    vendor = element->getStringAttribute (vendorTag);

    if (vendor.isEmpty())
        return;

    category = element->getStringAttribute (categoryTag);
    favourite = element->getBoolAttribute (favoriteTag);

    if (const auto* info = Xml::findChild (*element, extraInfoTag))
        extraInfo = *info;

    state = copyOf (findState (*element));
}

bool PresetFile::isStoredIn (const juce::File& candidate) const
{
    // Spares reading unrelated files, and turns away the File() that stands for a missing or
    // relative path.
    if (! candidate.hasFileExtension (Product::family))
        return false;

    // This constructor does not follow the path stored inside the file, so the check cannot lead
    // on from file to file.
    const PresetFile stored (candidate);
    return stored.state != nullptr && stored.name == name && stored.vendor == vendor;
}

std::unique_ptr<juce::XmlElement> PresetFile::toXML() const
{
    if (state == nullptr)
        return nullptr;

    auto element = std::make_unique<juce::XmlElement> (presetTag);
    element->setAttribute (nameTag, name);
    element->setAttribute (pluginTag, Product::edition);
    // An empty list would make the preset unreadable, since initXML() demands this edition in it.
    element->setAttribute (acceptablePluginsTag,
                           acceptablePlugins.isEmpty() ? Product::edition : acceptablePlugins.joinIntoString (","));
    element->setAttribute (versionTag, Product::version);
    element->setAttribute (vendorTag, vendor);
    element->setAttribute (categoryTag, category);
    element->setAttribute (favoriteTag, favourite ? 1 : 0);
    element->setAttribute (fileTag, file.getFullPathName());
    // Must be added before the extra info, because findState() takes the first child.
    element->addChildElement (copyOf (state.get()).release());
    element->addChildElement (copyOf (&extraInfo).release());
    return element;
}

bool PresetFile::saveFile (const juce::File& destination)
{
    // Set before toXML(), which writes this path into the preset.
    file = destination;

    const auto element = toXML();
    return element != nullptr && Xml::writeFile (file, *element);
}

// Favourite, file, version and accepted plug-ins do not count, nor does the order of attributes. A
// preset without a state equals nothing, not even itself.
bool PresetFile::isEquivalentTo (const PresetFile& other) const
{
    return name == other.name && vendor == other.vendor && category == other.category && state != nullptr
           && state->isEquivalentTo (other.state.get(), true) && extraInfo.isEquivalentTo (&other.extraInfo, true);
}
} // namespace Orvek_JUCE::Preset
