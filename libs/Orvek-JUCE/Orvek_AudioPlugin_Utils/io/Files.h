#pragma once

#include <juce_core/juce_core.h>

namespace Orvek_JUCE::Files
{
/** Writes the text as UTF-8, creating missing folders. The file is replaced in one step: after a
    failure it holds what it held before. A folder at the file's path is a failure. */
[[nodiscard]] bool replaceWithText (const juce::File& file, const juce::String& text);

/** The files anywhere below these folders whose names match, in the order the system lists them.
    Links are followed, but nothing is visited twice, so neither a loop of links nor a folder inside
    another does harm. Names that are not UTF-8, which Linux allows, are passed over. */
std::vector<juce::File> findBelow (const juce::StringArray& folderPaths, const juce::String& wildcard);

/** The file at a path read from outside. File() unless the path is absolute. */
juce::File fromStoredPath (const juce::String& path);
} // namespace Orvek_JUCE::Files
