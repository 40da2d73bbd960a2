/*
 * Tells which encoding some bytes are in and turns them into a string of valid UTF-8. A byte-order
 * mark or a strict UTF-8 check decides; whatever fails both is read byte by byte.
 */
#include "Encoding.h"

#include <bit>

namespace Orvek_JUCE::Encoding
{
namespace
{
bool isUtf16 (std::string_view bytes)
{
    return bytes.size() >= 2
           && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes.data())
               || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes.data()));
}
} // namespace

bool isUtf8 (std::string_view bytes)
{
    // JUCE's test takes any byte for a continuation, even a quote or the final zero.
    auto continuationsDue = 0;

    for (const auto byte : bytes)
    {
        // Leading ones give the length of a sequence: C3 A9 has 2, then 1, and passes. E9 before a
        // quote has 3, then 0, and fails.
        const auto leadingOnes = std::countl_one ((unsigned char) byte);

        if ((leadingOnes == 1) != (continuationsDue > 0))
            return false;

        continuationsDue = leadingOnes == 1 ? continuationsDue - 1 : std::max (0, leadingOnes - 1);
    }

    return continuationsDue == 0 && juce::CharPointer_UTF8::isValidString (bytes.data(), (int) bytes.size());
}

juce::String decode (std::string_view bytes)
{
    if (isUtf16 (bytes) || isUtf8 (bytes))
        return juce::String::createStringFromData (bytes.data(), (int) bytes.size());

    // Latin-1 bytes equal their Unicode code points.
    juce::MemoryOutputStream fromLatin1;

    for (const auto byte : bytes)
        fromLatin1.appendUTF8Char ((unsigned char) byte);

    return fromLatin1.toUTF8();
}
} // namespace Orvek_JUCE::Encoding
