#pragma once

#include <juce_core/juce_core.h>

/** Paths separated by commas. One that holds a comma stands in double quotes, with its own quotes
    doubled; every other path stands as it is, quotes and blanks included. */
namespace Orvek_JUCE::FolderList
{
juce::String join (const juce::StringArray& paths);
juce::StringArray split (const juce::String& text);
} // namespace Orvek_JUCE::FolderList
