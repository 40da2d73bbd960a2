#pragma once

#include <juce_core/juce_core.h>

/** A juce::String trusts that it holds UTF-8, and reads past its end if it does not. */
namespace Orvek_JUCE::Encoding
{
bool isUtf8 (std::string_view bytes);

/** Reads UTF-8, or UTF-16 with a byte-order mark, and takes anything else for Latin-1. */
juce::String decode (std::string_view bytes);
} // namespace Orvek_JUCE::Encoding
