#include "FileNames.h"

namespace Orvek_JUCE::Files
{
namespace
{
/** File systems allow 255, and the temporary file of a write has a longer name. */
constexpr size_t maxNameBytes = 200;

bool isForbidden (juce::juce_wchar character)
{
    return character < ' ' || juce::String ("/\\:*?\"<>|").containsChar (character);
}

/** Windows reserves these, with any extension. */
bool isDeviceName (const juce::String& name)
{
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();

    if (stem.length() == 4 && juce::CharacterFunctions::isDigit (stem[3]))
        return stem.startsWith ("COM") || stem.startsWith ("LPT");

    return juce::StringArray { "CON", "PRN", "AUX", "NUL" }.contains (stem);
}
} // namespace

juce::String toLegalName (const juce::String& text, const juce::String& extension)
{
    juce::String name;

    for (const auto character : text)
        if (name.getNumBytesAsUTF8() < maxNameBytes)
            name += isForbidden (character) ? juce::juce_wchar ('_') : character;

    // A leading dot hides a file or climbs out of the folder, and a tilde leads to a home folder.
    if (name.isEmpty() || name.startsWithChar ('.') || name.startsWithChar ('~') || isDeviceName (name))
        name = "_" + name;

    name += extension;

    // Windows drops these.
    return name.endsWithChar ('.') || name.endsWithChar (' ') ? name + "_" : name;
}
} // namespace Orvek_JUCE::Files
