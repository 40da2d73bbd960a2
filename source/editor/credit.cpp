/*
 * Sets up the credits panel and lays it out. The constructor and resized() both walk getLines(),
 * so its order is the order on screen, and a label left out of it would be neither added nor
 * placed.
 */
#include "credit.h"

#include "Styles.h"

#include <Orvek_AudioPlugin_Utils.h>

namespace layout = Orvek_JUCE::layout;
namespace Product = Orvek_JUCE::Product;

CreditsComponent::CreditsComponent()
    : makerName (Product::maker),
      versionNumber (Product::version),
      creditedName (Product::maker),
      titleLabel (Product::family + (" by " + makerName), juce::Justification::centred)
{
    styles::tintBackdrop (backdrop);

    for (auto* line : getLines())
    {
        line->setColour (juce::Label::textColourId, juce::Colours::whitesmoke);
        addAndMakeVisible (line);
    }
}

void CreditsComponent::resized()
{
    backdrop.setBounds (getLocalBounds());

    const auto lines = getLines();
    auto textArea = layout::centredFraction (getLocalBounds(), 0.7f);
    // Whole pixels: an area 500 high gives six rows of 83 and leaves 2 pixels free at the bottom.
    const auto rowHeight = textArea.getHeight() / (int) lines.size();

    for (auto* line : lines)
    {
        line->setBounds (textArea.removeFromTop (rowHeight));
        line->setFont (juce::FontOptions ((float) rowHeight * (line == &titleLabel ? 0.5f : 0.325f)));
    }
}

std::array<juce::Label*, 6> CreditsComponent::getLines()
{
    return { &titleLabel,     &designHeadingLabel, &designerLabel, &developmentHeadingLabel,
             &developerLabel, &creditsVersionLabel };
}
