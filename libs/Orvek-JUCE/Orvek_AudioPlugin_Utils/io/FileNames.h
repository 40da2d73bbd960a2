#pragma once

#include <juce_core/juce_core.h>

namespace Orvek_JUCE::Files
{
/** Makes the name of one file or folder out of whatever the user typed, plus an extension with its dot.

    The result is legal on every system and never leads out of the folder it is used in. Characters
    that stand in the way become "_" and a very long text is cut short; an ordinary one stays as it is. */
juce::String toLegalName (const juce::String& text, const juce::String& extension = {});
} // namespace Orvek_JUCE::Files
