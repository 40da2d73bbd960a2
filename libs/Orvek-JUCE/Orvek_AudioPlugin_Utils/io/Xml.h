#pragma once

#include <juce_core/juce_core.h>

/** Reads XML that comes from outside: files, host projects and the clipboard.

    Use these in place of juce::parseXML(), which trusts its input. They return null for a document
    that is malformed, cut short, absurdly deep or wide, or has a DTD. */
namespace Orvek_JUCE::Xml
{
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

/** Takes any encoding that Encoding::decode() knows. */
std::unique_ptr<juce::XmlElement> parse (const void* data, size_t size);

std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file);

/** Replaces a file as Files::replaceWithText() does, but never with what parseFile() would refuse. */
[[nodiscard]] bool writeFile (const juce::File& file, const juce::XmlElement& root);

/** Whether the tag is this one, letter case included. False for null. */
bool hasTag (const juce::XmlElement* element, const juce::Identifier& tag);

/** The first child with this tag in any letter case, or null. */
juce::XmlElement* findChild (const juce::XmlElement& parent, const juce::Identifier& tag);

/** The integer at the start of an attribute, or 0. One that is too large does not wrap around. */
long long getInteger (const juce::XmlElement& element, const juce::Identifier& attribute);

/** The number at the start of an attribute, if any. Never NaN. */
std::optional<double> getNumber (const juce::XmlElement& element, const juce::Identifier& attribute);
} // namespace Orvek_JUCE::Xml
