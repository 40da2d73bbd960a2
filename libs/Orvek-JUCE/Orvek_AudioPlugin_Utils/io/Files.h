#pragma once

#include <juce_core/juce_core.h>

namespace Orvek_JUCE::Files
{
/** Writes the text as UTF-8, creating missing folders. The file is replaced in one step: after a
    failure it holds what it held before. A folder at the file's path is a failure. */
[[nodiscard]] bool replaceWithText (const juce::File& file, const juce::String& text);

/** The files anywhere below a folder whose names match, in the order the system lists them.
    Links are followed, but no folder is entered twice, so a loop of links does no harm. Names
    that are not UTF-8, which Linux allows, are passed over. */
std::vector<juce::File> findBelow (const juce::File& folder, const juce::String& wildcard);

/** The file at a path read from outside. File() unless the path is absolute. */
juce::File fromStoredPath (const juce::String& path);
} // namespace Orvek_JUCE::Files
