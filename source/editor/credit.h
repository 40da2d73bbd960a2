/*
 * Holds the texts of the credits panel and the labels that show them, over a backdrop that comes
 * from the base class.
 */
#pragma once

#include <Orvek_GUI.h>

/** The panel that the logo opens: the product, who made it, and its version. */
class CreditsComponent final : public Orvek_JUCE::BlurredBackgroundComponent
{
public:
    CreditsComponent();

    void resized() override;

private:
    /** From top to bottom. */
    std::array<juce::Label*, 6> getLines();

    /* Must stay above the labels: members are initialised in the order of their declaration, and
       the initialisers of the labels read these strings. */
    const juce::String makerName, versionNumber, creditedName;

    Orvek_JUCE::LabelNoEditable titleLabel;
    Orvek_JUCE::LabelNoEditable designHeadingLabel { "GUI Design", juce::Justification::centredBottom };
    Orvek_JUCE::LabelNoEditable designerLabel { creditedName, juce::Justification::centred };
    Orvek_JUCE::LabelNoEditable developmentHeadingLabel { "Development", juce::Justification::centredBottom };
    Orvek_JUCE::LabelNoEditable developerLabel { creditedName, juce::Justification::centred };
    Orvek_JUCE::LabelNoEditable creditsVersionLabel { "Version: " + versionNumber, juce::Justification::centred };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CreditsComponent)
};
