#include "BlurredBackgroundComponent.h"

namespace Orvek_JUCE
{
BlurredBackgroundComponent::BlurredBackgroundComponent()
{
    addChildComponent (backdrop);
}

void BlurredBackgroundComponent::show()
{
    backdrop.captureAreaOf (*this);
    setShown (true);
}

void BlurredBackgroundComponent::paint (juce::Graphics&)
{
    backdrop.setGradients (getWidth(), getHeight());
}

void BlurredBackgroundComponent::mouseDown (const juce::MouseEvent& event)
{
    if (event.eventComponent == dimmer)
        setShown (false);
}

void BlurredBackgroundComponent::setShown (bool shouldBeShown)
{
    setVisible (shouldBeShown);
    backdrop.setVisible (shouldBeShown);

    if (dimmer != nullptr)
        dimmer->setVisible (shouldBeShown);

    componentsToDisable.setBlocked (shouldBeShown);
}
} // namespace Orvek_JUCE
