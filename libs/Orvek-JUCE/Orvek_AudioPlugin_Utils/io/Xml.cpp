#include "Xml.h"

#include "Encoding.h"
#include "Files.h"
#include "XmlScreen.h"

#include <sstream>

namespace Orvek_JUCE::Xml
{
namespace
{
constexpr XmlScreen::Limits fileLimits { .depth = 62, .names = 1000 };

// A preset from a file or the clipboard must still be readable from inside the host's state.
constexpr XmlScreen::Limits stateLimits { .depth = fileLimits.depth + 2, .names = fileLimits.names + 100 };
constexpr XmlScreen::Limits clipboardLimits { .depth = stateLimits.depth, .names = fileLimits.names + 50 };

constexpr juce::int64 maxFileSize = 16 * 1024 * 1024;

/** Text beside elements means nothing in our formats, and JUCE crashes writing it on a single line. */
void removeStrayText (juce::XmlElement& parent)
{
    std::vector<juce::XmlElement*> elements;

    for (auto* child : parent.getChildIterator())
        if (! child->isTextElement())
            elements.push_back (child);

    if (elements.empty())
        return;

    // The children are a linked list, where only a change at the front needs no search.
    while (auto* first = parent.getFirstChildElement())
        parent.removeChildElement (first, first->isTextElement());

    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
    {
        removeStrayText (**element);
        parent.prependChildElement (*element);
    }
}

std::unique_ptr<juce::XmlElement> parseScreened (const juce::MemoryBlock& bytes, XmlScreen::Limits limits)
{
    const auto text = Encoding::decode ({ bytes.begin(), bytes.getSize() });
    const auto root = XmlScreen::findSoundRoot (text.toRawUTF8(), limits);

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
    return parseScreened ({ text.toRawUTF8(), std::strlen (text.toRawUTF8()) }, clipboardLimits);
}

std::unique_ptr<juce::XmlElement> parse (const void* data, size_t size)
{
    return parseScreened ({ data, size }, stateLimits);
}

std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file)
{
    // Pipes and devices have no size, and reading one might never end.
    const auto size = file.getSize();
    juce::MemoryBlock bytes;

    if (size <= 0 || size > maxFileSize || ! file.loadFileAsData (bytes))
        return nullptr;

    return parseScreened (bytes, fileLimits);
}

bool writeFile (const juce::File& file, const juce::XmlElement& root)
{
    const auto text = root.toString();

    return std::cmp_less_equal (text.getNumBytesAsUTF8(), maxFileSize)
           && ! XmlScreen::findSoundRoot (text.toRawUTF8(), fileLimits).empty() && Files::replaceWithText (file, text);
}

bool hasTag (const juce::XmlElement* element, const juce::Identifier& tag)
{
    return element != nullptr && element->getTagName() == tag.toString();
}

juce::XmlElement* findChild (const juce::XmlElement& parent, const juce::Identifier& tag)
{
    // getChildByName() ignores case too, but asserts that it need not.
    for (auto* child : parent.getChildIterator())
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
