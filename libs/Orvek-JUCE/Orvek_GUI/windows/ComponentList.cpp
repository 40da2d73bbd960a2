#include "ComponentList.h"

namespace Orvek_JUCE
{
void ComponentList::setBlocked (bool shouldBeBlocked)
{
    blocked = shouldBeBlocked;

    for (auto* component : *this)
        updateEnablement (*component);
}

void ComponentList::setAllowed (juce::Component& component, bool shouldBeAllowed)
{
    jassert (contains (&component));

    if (shouldBeAllowed)
        disallowed.removeValue (&component);
    else
        disallowed.add (&component);

    updateEnablement (component);
}

void ComponentList::updateEnablement (juce::Component& component) const
{
    component.setEnabled (! blocked && ! disallowed.contains (&component));
}
} // namespace Orvek_JUCE
