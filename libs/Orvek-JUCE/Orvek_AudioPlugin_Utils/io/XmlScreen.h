#pragma once

#include <set>
#include <string_view>

namespace Orvek_JUCE
{
/** Checks a document before JUCE's parser sees it.

    That parser recurses once for every level, expands a DTD's entities without limit, reads past
    the end of a broken character reference and accepts some documents that were cut short. This
    lets through only plain XML, which it reads safely and in a time proportional to its size. */
class XmlScreen
{
public:
    struct Limits
    {
        int depth;
        size_t names; ///< How many different ones: JUCE sorts each into one array for the whole process.
    };

    /** The text of the root element, or nothing if the document is not fit to be parsed. */
    static std::string_view findSoundRoot (std::string_view document, Limits);

private:
    XmlScreen (std::string_view document, size_t nameLimit) : rest (document), maxNames (nameLimit) {}

    // Each consumes what it names, and returns false if that is not what comes next.
    bool skip (std::string_view text);
    bool skipPast (std::string_view text);
    bool skipComment();
    bool skipName();
    bool skipReference();
    bool skipTextUpTo (char end, size_t maxCharacters = std::string_view::npos);
    bool skipAttribute();
    bool skipElement (int levelsLeft);
    bool skipContent (int levelsLeft);

    void skipWhiteSpace();

    std::string_view rest;
    std::set<std::string_view> names;
    const size_t maxNames;
};
} // namespace Orvek_JUCE
