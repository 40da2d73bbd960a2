#pragma once

#include "BlurredComponent.h"
#include "ComponentList.h"

namespace Orvek_JUCE
{
/** The base of a panel that lies on a blurred picture of its parent until its dimmer is clicked.

    The owner adds the panel as a hidden child, sets its dimmer and makes the panel a mouse listener
    of that dimmer. A subclass gives the backdrop its tint and its bounds. */
class BlurredBackgroundComponent : public Component
{
public:
    BlurredBackgroundComponent();

    /** Takes a new picture of the parent, then shows the panel and its dimmer. */
    void show();

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

    BlurredComponent backdrop;

    /** Not owned. Without one, no click closes the panel. */
    juce::Component* dimmer = nullptr;

    /** Disabled while the panel is shown. */
    ComponentList componentsToDisable;

private:
    void setShown (bool shouldBeShown);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlurredBackgroundComponent)
};
} // namespace Orvek_JUCE
