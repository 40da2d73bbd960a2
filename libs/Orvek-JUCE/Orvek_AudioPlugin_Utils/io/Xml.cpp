#include "Xml.h"

#include "Encoding.h"
#include "XmlScreen.h"

#include <sstream>

namespace Orvek_JUCE::Xml
{
namespace
{
constexpr int maxDepth = 64;

// A preset from a file must still be readable from two levels down in the host's state.
constexpr int maxFileDepth = maxDepth - 2;
constexpr juce::int64 maxFileSize = 16 * 1024 * 1024;

/** Text beside elements means nothing in our formats, and JUCE crashes writing it on a single line. */
void removeStrayText (juce::XmlElement& element)
{
    auto holdsElements = false;

    for (auto* child : element.getChildIterator())
    {
        holdsElements = holdsElements || ! child->isTextElement();
        removeStrayText (*child);
    }

    if (holdsElements)
        element.deleteAllTextElements();
}

std::unique_ptr<juce::XmlElement> parseScreened (const juce::MemoryBlock& bytes, int depthLimit)
{
    const auto text = Encoding::decode ({ bytes.begin(), bytes.getSize() });
    const auto root = XmlScreen::findSoundRoot (text.toRawUTF8(), depthLimit);

    if (root.empty())
        return nullptr;

    auto element = juce::parseXML (
        juce::String (juce::CharPointer_UTF8 (root.data()), juce::CharPointer_UTF8 (root.data() + root.size())));

    if (element != nullptr)
        removeStrayText (*element);

    return element;
}
} // namespace

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    // Text from another program need not be the UTF-8 that a String claims to hold.
    return parse (text.toRawUTF8(), std::strlen (text.toRawUTF8()));
}

std::unique_ptr<juce::XmlElement> parse (const void* data, size_t size)
{
    return parseScreened ({ data, size }, maxDepth);
}

std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file)
{
    // Pipes and devices have no size, and reading one might never end.
    const auto size = file.getSize();
    juce::MemoryBlock bytes;

    if (size <= 0 || size > maxFileSize || ! file.loadFileAsData (bytes))
        return nullptr;

    return parseScreened (bytes, maxFileDepth);
}

bool hasTag (const juce::XmlElement* element, const juce::Identifier& tag)
{
    return element != nullptr && element->getTagName() == tag.toString();
}

const juce::XmlElement* findChild (const juce::XmlElement& parent, const juce::Identifier& tag)
{
    // getChildByName() ignores case too, but asserts that it need not.
    for (const auto* child : parent.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (tag.toString()))
            return child;

    return nullptr;
}

long long getInteger (const juce::XmlElement& element, const juce::Identifier& attribute)
{
    return std::strtoll (element.getStringAttribute (attribute).toRawUTF8(), nullptr, 10);
}

std::optional<double> getNumber (const juce::XmlElement& element, const juce::Identifier& attribute)
{
    std::istringstream stream (element.getStringAttribute (attribute).toStdString());
    stream.imbue (std::locale::classic());

    // An overflow fails too, but leaves the largest number of its sign.
    auto number = 0.0;
    const auto isNumber = (stream >> number) || std::abs (number) > 1.0;

    return isNumber && ! std::isnan (number) ? std::optional (number) : std::nullopt;
}
} // namespace Orvek_JUCE::Xml
