/*
 * Puts one to three random faults into a text: it cuts, overwrites, deletes or repeats bytes,
 * inserts odd or deeply nested markup behind a tag, or swaps an attribute's value. mutate() draws
 * the number of faults, addFault() the place and kind of each, and a later fault works on text
 * that is already damaged. The draws share one generator, so a result also depends on the calls
 * made before it.
 */
#pragma once

#include <array>
#include <random>
#include <string>

namespace test
{
/** Damages XML text as broken disks, careless editors and attackers do. One seed always gives the
    same series, on every platform. */
class Mutator
{
public:
    explicit Mutator (unsigned seed) : random (seed) {}

    /** The text with one to three faults. It may no longer be UTF-8. */
    std::string mutate (std::string text)
    {
        for (auto faults = 1 + below (3); faults > 0; --faults)
            addFault (text);

        return text;
    }

private:
    // These go between double quotes, so none may hold a plain double quote: the attribute would
    // end early.
    static constexpr std::array oddValues { "",
                                            "nan",
                                            "-inf",
                                            "1e39",
                                            "-1e999",
                                            "1e99999999999999999999",
                                            "1e-60",
                                            "99999999999999999999999",
                                            "-2147483648",
                                            "0x7fp3",
                                            "../../x.Tarvo",
                                            "&quot;,&quot;&quot;,",
                                            "&#55296;&#x10ffff;",
                                            "\xff\xfe",
                                            "\xf0\x9f",
                                            "\xc0\xa2",
                                            "\xed\xa0\x80" };

    static constexpr std::array oddMarkup { "<Prams/>",
                                            "<PRAMS><param id='mix' value='1'/></PRAMS>",
                                            "<PARAM id='sustain' value='-7'/>",
                                            "<PARAM id='power'/>",
                                            "<PARAM/>",
                                            "<Preset name='x'/>",
                                            "<preset_state preset_dirty='1'/>",
                                            "<EXTRA_INFO>text</EXTRA_INFO>",
                                            "<![CDATA[<]]>",
                                            "text",
                                            "<!--",
                                            "</a>",
                                            "<9/>",
                                            "&#x",
                                            "&#0;",
                                            "&#99999999999;",
                                            "<?xml version='1.0' encoding='latin1'?>",
                                            "<!DOCTYPE a [ <!ENTITY e '&e;&e;'> ]>&e;" };

    void addFault (std::string& text)
    {
        // From 0 up to and including the size, so even an empty text has a valid place. Beyond the
        // size, insert, replace and erase would throw.
        const auto place = below (text.size() + 1);
        // In "<a><b/>" with place 1, the '>' is at 2 and the insertion goes to 3. Without a match,
        // npos + 1 wraps round to 0.
        const auto betweenTags = text.find ('>', place) + 1; // the very start if there is no such place

        // Most faults leave the text well-formed, so as to get past the parser.
        switch (below (12))
        {
            case 0:
                text.resize (place);
                break;
            case 1:
                // At the very end there is nothing to replace, so the byte is appended.
                text.replace (place, 1, 1, (char) below (256));
                break;
            case 2:
                text.erase (place, below (40));
                break;
            case 3:
                text.insert (place, text.substr (below (text.size() + 1), below (200)));
                break;
            case 4:
                // One nest in ten is 100,000 levels deep, or 700,000 characters, to strain readers
                // that recurse. The others have 0 to 79 levels.
                text.insert (betweenTags, nest (below (10) == 0 ? 100'000 : below (80)));
                break;
            case 5:
            case 6:
                text.insert (betweenTags, oddMarkup[below (oddMarkup.size())]);
                break;
            // Draws 7 to 11 land here, so 5 faults in 12 aim at an attribute's value.
            default:
                replaceNextValue (text, place);
        }
    }

    void replaceNextValue (std::string& text, size_t place)
    {
        if (const auto equals = text.find ("=\"", place); equals != std::string::npos)
        {
            const auto start = equals + 2;
            // In a="12" the value starts at 3 and the closing quote is at 5, so 2 characters go.
            // Without a closing quote the length is huge, and replace() stops at the end of the
            // text.
            text.replace (start, text.find ('"', start) - start, oddValues[below (oddValues.size())]);
        }
    }

    static std::string nest (size_t depth)
    {
        std::string opening, closing;

        for (size_t level = 0; level < depth; ++level)
        {
            opening += "<a>";
            closing += "</a>";
        }

        return opening + closing;
    }

    // The limit must not be 0. A plain remainder is used because the standard fixes the output of
    // mt19937, but not that of its distributions.
    size_t below (size_t limit) { return random() % limit; }

    std::mt19937 random;
};
} // namespace test
