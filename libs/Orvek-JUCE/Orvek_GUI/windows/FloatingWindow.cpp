#include "FloatingWindow.h"

#include "../helpers/Layout.h"

namespace Orvek_JUCE
{
namespace
{
constexpr double fadeDurationMs = 180.0;
constexpr float openDimmerAlpha = 0.5f;
} // namespace

FloatingWindow::FloatingWindow (ComponentList* listToDisable) : componentsToDisable (listToDisable)
{
    addAndMakeVisible (backdrop);
    addAndMakeVisible (saveButton);
    addAndMakeVisible (cancelButton);

    cancelButton.onClick = [this] { windowOpenOrClose (false); };
}

void FloatingWindow::drawBlurredComponent (juce::Graphics&)
{
    backdrop.setGradients (getWidth(), getHeight());
}

void FloatingWindow::windowOpenOrClose (bool shouldOpen)
{
    jassert (getParentComponent() != nullptr);

    isOpening = shouldOpen;
    setEnabled (shouldOpen);
    animatorUpdater.addAnimator (fadeInAnimator, [this] { animatorUpdater.removeAnimator (fadeInAnimator); });
    fadeInAnimator.start();
}

void FloatingWindow::layOutBackdropAndButtons()
{
    backdrop.setBounds (getLocalBounds());

    const auto half = getWidth() / 2;
    const auto fifth = getHeight() / 5;
    cancelButton.setBounds (layout::centredFraction ({ 0, 4 * fifth, half, fifth }, 0.4f));
    saveButton.setBounds (cancelButton.getBounds().translated (half, 0));
}

juce::Animator FloatingWindow::createFade()
{
    return juce::ValueAnimatorBuilder()
        .withDurationMs (fadeDurationMs)
        .withEasing (juce::Easings::createEaseInOutCubic())
        .withOnStartCallback ([this] { fadeStarted(); })
        .withValueChangedCallback ([this] (float progress) { fadeAdvanced (progress); })
        .withOnCompleteCallback ([this] { fadeEnded(); })
        .build();
}

// Display refreshes reach the window only through a parent, so the three steps always have one.
void FloatingWindow::fadeStarted()
{
    setBounds (layout::centredFraction (getParentComponent()->getLocalBounds(), 0.8f, 0.35f));
    setVisible (true);
    backdrop.captureAreaOf (*this);

    if (dimmer != nullptr)
    {
        dimmer->setVisible (isOpening);
        dimmer->setEnabled (isOpening);
    }
}

void FloatingWindow::fadeAdvanced (float progress)
{
    if (dimmer != nullptr && isOpening)
        dimmer->alpha = openDimmerAlpha * progress;

    setAlpha (isOpening ? progress : 1.0f - progress);
    getParentComponent()->repaint();
}

void FloatingWindow::fadeEnded()
{
    if (isOpening)
        return;

    setVisible (false);
    componentsToDisable->setBlocked (false);
}
} // namespace Orvek_JUCE
