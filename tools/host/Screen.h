#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace host
{
/** Xlib ends a program at its first refused request, and on a display without a window manager
    JUCE makes several. After this call the program goes on, as a workstation would. */
void tolerateDisplayErrors();

/** What the screen shows in a desktop window now, with what a plug-in has drawn into it and
    without the frame. With display errors tolerated, a window partly off the screen is a Failure. */
juce::Image snapshot (const juce::Component& window);
} // namespace host
