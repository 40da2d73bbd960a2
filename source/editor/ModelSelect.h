#pragma once

#include <Orvek_GUI.h>

/** The row of the family's five circuit models. It selects nothing: this edition's model comes
    first, and the other four are dimmed and locked. */
class ModelSelect final : public juce::Component
{
public:
    ModelSelect();

    void resized() override;

private:
    void addModel (juce::ImageButton&, const juce::Image& icon, bool isIncluded);

    juce::Image kovaIcon, vaskIcon, plovIcon, selmIcon, durnIcon;

    juce::ImageButton kovaButton { "Kova" };
    juce::ImageButton vaskButton { "Vask" };
    juce::ImageButton plovButton { "Plov" };
    juce::ImageButton selmButton { "Selm" };
    juce::ImageButton durnButton { "Durn" };

    Orvek_JUCE::SVGButton vaskLockButton { "vaskSelectLockSVGButton" };
    Orvek_JUCE::SVGButton plovLockButton { "plovSelectLockSVGButton" };
    Orvek_JUCE::SVGButton selmLockButton { "selmSelectLockSVGButton" };
    Orvek_JUCE::SVGButton durnLockButton { "durnSelectLockSVGButton" };

    // From left to right. The first model has no lock.
    const std::array<const juce::Image*, 5> modelIcons { &kovaIcon, &vaskIcon, &plovIcon, &selmIcon, &durnIcon };
    const std::array<juce::ImageButton*, 5> modelButtons { &kovaButton, &vaskButton, &plovButton, &selmButton,
                                                           &durnButton };
    const std::array<Orvek_JUCE::SVGButton*, 4> lockButtons { &vaskLockButton, &plovLockButton, &selmLockButton,
                                                              &durnLockButton };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModelSelect)
};
