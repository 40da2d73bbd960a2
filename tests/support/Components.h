#pragma once

#include "JuceTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** The first component of this type and name at or below a root, hidden ones included. */
template <typename Type>
Type* findOrNull (juce::Component& root, const juce::String& name = {})
{
    if (auto* match = dynamic_cast<Type*> (&root); match != nullptr && (name.isEmpty() || root.getName() == name))
        return match;

    for (auto* child : root.getChildren())
        if (auto* match = findOrNull<Type> (*child, name))
            return match;

    return nullptr;
}

template <typename Type = juce::Component>
Type& find (juce::Component& root, const juce::String& name = {})
{
    if (auto* match = findOrNull<Type> (root, name))
        return *match;

    throw std::runtime_error ("No component named '" + name.toStdString() + "'");
}

/** Delivers the messages that are waiting, and those that they post in turn. */
inline void settle()
{
    for (int round = 0; round < 4; ++round)
    {
        const auto reached = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([reached] { *reached = true; });

        while (! *reached)
            pumpMessages (1);
    }
}

/** Like the user's click, this does nothing to a disabled button. */
inline void click (juce::Button& button)
{
    button.triggerClick();
    settle();
}
} // namespace test
