#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** The base of the toolkit's panels. */
class Component : public juce::Component
{};
} // namespace Orvek_JUCE
