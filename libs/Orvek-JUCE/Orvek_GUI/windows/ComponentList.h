#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** The editor's main panels, which are disabled while a floating window or a question is open.

    The editor may have reasons of its own to disable a panel, such as a power switch. It states
    them with setAllowed(), so that neither side enables what the other wants disabled.

    The components are not owned. Message thread only. */
class ComponentList : public juce::Array<juce::Component*>
{
public:
    /** Disables every component, or enables again those that are allowed. */
    void setBlocked (bool shouldBeBlocked);

    /** A component is enabled while it is allowed and the list is not blocked. All start allowed. */
    void setAllowed (juce::Component& component, bool shouldBeAllowed);

private:
    void updateEnablement (juce::Component& component) const;

    bool blocked = false;
    juce::SortedSet<juce::Component*> disallowed;
};
} // namespace Orvek_JUCE
