#pragma once

#include <string_view>

namespace Orvek_JUCE
{
/** Checks a document before JUCE's parser sees it.

    That parser recurses once for every level, expands a DTD's entities without limit, reads past
    the end of a broken character reference and accepts some documents that were cut short. This
    lets through only plain XML, which it reads safely. */
class XmlScreen
{
public:
    /** The text of the root element, or nothing if the document is not fit to be parsed. */
    static std::string_view findSoundRoot (std::string_view document, int maxDepth);

private:
    explicit XmlScreen (std::string_view document) : rest (document) {}

    // Each consumes what it names, and returns false if that is not what comes next.
    bool skip (std::string_view text);
    bool skipPast (std::string_view text);
    bool skipRemark();
    bool skipName();
    bool skipReference();
    bool skipTextUpTo (char end);
    bool skipAttribute();
    bool skipElement (int levelsLeft);
    bool skipContent (int levelsLeft);

    void skipWhiteSpace();

    std::string_view rest;
};
} // namespace Orvek_JUCE
