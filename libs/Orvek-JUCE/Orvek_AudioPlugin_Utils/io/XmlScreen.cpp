/*
 * Walks a document once by recursive descent, building nothing. The skip methods share one view,
 * rest, and cut from its front what they accept. The first failure inside the root travels up
 * through all levels and rejects the document. The result and the collected names are views into
 * the caller's text, which must outlive them.
 */
#include "XmlScreen.h"

#include <algorithm>
#include <charconv>

namespace Orvek_JUCE
{
namespace
{
/** JUCE compares each attribute of one element with each of the other's. */
constexpr int maxAttributes = 64;

/** JUCE copies a value once for every reference in it. Characters are counted, not references or
    bytes, because their number stays the same when the value is written again. */
constexpr size_t maxValueCharacters = 16384;

bool continuesCharacter (char c)
{
    return (c & 0xc0) == 0x80;
}

bool canStartName (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool canContinueName (char c)
{
    return canStartName (c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}
} // namespace

std::string_view XmlScreen::findSoundRoot (std::string_view document, Limits limits)
{
    XmlScreen screen (document, limits.names);

    // Processing instructions pass only here: inside an element, one followed by text stops JUCE for ever.
    do
        screen.skipWhiteSpace();
    while (screen.skipComment() || (screen.skip ("<?") && screen.skipPast ("?>")));

    // The root is what was consumed from here on. For "<a/>tail", 8 characters less the remaining
    // 4 leave "<a/>"; what follows the root is dropped.
    const auto root = screen.rest;
    return screen.skipElement (limits.depth) ? root.substr (0, root.size() - screen.rest.size()) : std::string_view();
}

bool XmlScreen::skip (std::string_view text)
{
    if (! rest.starts_with (text))
        return false;

    rest.remove_prefix (text.size());
    return true;
}

bool XmlScreen::skipPast (std::string_view text)
{
    // When the text is missing, find() gives npos and all the rest is consumed. An unclosed
    // comment therefore cannot be tried again as something else.
    rest.remove_prefix (std::min (rest.find (text), rest.size()));
    return skip (text);
}

void XmlScreen::skipWhiteSpace()
{
    rest.remove_prefix (std::min (rest.find_first_not_of (" \t\r\n"), rest.size()));
}

bool XmlScreen::skipComment()
{
    return skip ("<!--") && skipPast ("-->");
}

bool XmlScreen::skipName()
{
    if (rest.empty() || ! canStartName (rest.front()))
        return false;

    // Element and attribute names count together, and a repeated one counts once.
    const std::string_view name (rest.begin(), std::ranges::find_if_not (rest, canContinueName));
    names.insert (name);
    return names.size() <= maxNames && skip (name);
}

bool XmlScreen::skipReference()
{
    // Only XML's five predefined entities pass, so nothing that needs a DTD does.
    if (! skip ("&#"))
        return skip ("&amp;") || skip ("&quot;") || skip ("&apos;") || skip ("&lt;") || skip ("&gt;");

    constexpr size_t maxDigits = 8;
    constexpr unsigned lastCodePoint = 0x10ffff;

    const auto base = skip ("x") ? 16 : 10;
    // Eight digits fit an unsigned even in hexadecimal. A ninth is left standing where the
    // semicolon must be, and fails. Without digits codePoint stays 0, which fails too.
    const auto digits = rest.substr (0, maxDigits);
    unsigned codePoint = 0;

    rest.remove_prefix (std::from_chars (digits.data(), digits.data() + digits.size(), codePoint, base).ptr
                        - digits.data());
    return codePoint > 0 && codePoint <= lastCodePoint && skip (";");
}

// Stops before the end character without consuming it, and fails if the document ends first. A
// reference counts as one character: "a&amp;b" is 3.
bool XmlScreen::skipTextUpTo (char end, size_t maxCharacters)
{
    for (size_t characters = 0; ! rest.empty() && rest.front() != end;)
    {
        if (! continuesCharacter (rest.front()) && ++characters > maxCharacters)
            return false;

        if (rest.front() != '&')
            rest.remove_prefix (1);
        else if (! skipReference())
            return false;
    }

    return ! rest.empty();
}

bool XmlScreen::skipAttribute()
{
    if (! skipName())
        return false;

    skipWhiteSpace();

    if (! skip ("="))
        return false;

    skipWhiteSpace();

    const auto quote = rest.starts_with ('\'') ? "'" : "\"";
    return skip (quote) && skipTextUpTo (*quote, maxValueCharacters) && skip (quote);
}

// levelsLeft includes this element, so 1 allows it but no child elements. The limit also bounds
// the recursion of this class.
bool XmlScreen::skipElement (int levelsLeft)
{
    if (levelsLeft == 0 || ! skip ("<") || ! skipName())
        return false;

    auto attributes = 0;

    do
    {
        skipWhiteSpace();

        if (skip ("/>"))
            return true;

        if (skip (">"))
            return skipContent (levelsLeft - 1);
    } while (++attributes <= maxAttributes && skipAttribute());

    return false;
}

bool XmlScreen::skipContent (int levelsLeft)
{
    while (skipTextUpTo ('<'))
    {
        if (skip ("</"))
            return skipPast (">");

        // A skip() that does not match consumes nothing, so the next form can be tried.
        // skipElement() must be last, because it takes the "<" before it looks at the name.
        if (! (skipComment() || (skip ("<![CDATA[") && skipPast ("]]>")) || skipElement (levelsLeft)))
            return false;
    }

    return false;
}
} // namespace Orvek_JUCE
