#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace host
{
/** What the screen shows in a desktop window now, with what a plug-in has drawn into it and
    without the frame. Throws a Failure if part of the window lies off the screen. */
juce::Image snapshot (const juce::Component& window);
} // namespace host
