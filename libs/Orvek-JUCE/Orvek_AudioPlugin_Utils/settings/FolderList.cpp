/*
 * Turns a list of paths into one comma-separated text and back. A path with a comma is put in
 * quotes, with its own quotes doubled; others are written as they are. Reading cuts at every comma
 * first, then puts the pieces of a quoted path together again.
 */
#include "FolderList.h"

namespace Orvek_JUCE::FolderList
{
namespace
{
bool hasUnpairedQuote (const juce::String& text)
{
    // Doubled quotes add an even number, so an odd count means that the piece opens or closes a
    // quoted path.
    return text.retainCharacters ("\"").length() % 2 != 0;
}

/** The index of the piece that closes a quoted path, or first if that piece opens none. */
int findLastPiece (const juce::StringArray& pieces, int first)
{
    if (pieces[first].startsWithChar ('"') && hasUnpairedQuote (pieces[first]))
        for (auto last = first + 1; last < pieces.size(); ++last)
            if (hasUnpairedQuote (pieces[last]))
                return pieces[last].endsWithChar ('"') ? last : first;

    return first;
}
} // namespace

juce::String join (const juce::StringArray& paths)
{
    auto entries = paths;

    for (auto& entry : entries)
        if (entry.containsChar (','))
            entry = "\"" + entry.replace ("\"", "\"\"") + "\"";

    return entries.joinIntoString (",");
}

juce::StringArray split (const juce::String& text)
{
    const auto pieces = juce::StringArray::fromTokens (text, ",", "");
    juce::StringArray paths;

    for (int first = 0; first < pieces.size();)
    {
        const auto count = findLastPiece (pieces, first) - first + 1;
        const auto entry = pieces.joinIntoString (",", first, count);

        // Joining quotes only paths with a comma, so a single piece is taken literally. The pieces
        // "/a and b" become "/a,b" and then /a,b.
        paths.add (count == 1 ? entry : entry.substring (1).dropLastCharacters (1).replace ("\"\"", "\""));
        first += count;
    }

    return paths;
}
} // namespace Orvek_JUCE::FolderList
