/*
 * Lays out a combo box between two arrow buttons that share one style.
 */
#include "ToneModelSelect.h"

namespace layout = Orvek_JUCE::layout;

ToneModelSelect::ToneModelSelect()
{
    // The look is declared before the box and so outlives it.
    comboBox.setLookAndFeel (&comboLookAndFeel);
    addAndMakeVisible (comboBox);

    addArrow (prevButton);
    addArrow (nextButton);
}

void ToneModelSelect::addArrow (Orvek_JUCE::TriangleShapeButton& arrow)
{
    arrow.setColour (Orvek_JUCE::TriangleShapeButton::normalColourId, juce::Colours::whitesmoke);
    arrow.setColour (Orvek_JUCE::TriangleShapeButton::overColourId, juce::Colours::white);
    arrow.setColour (Orvek_JUCE::TriangleShapeButton::downColourId, juce::Colours::darkgrey);
    arrow.thicknessDivisor = arrowThicknessDivisor;
    arrow.heightRatio = arrowHeightRatio;
    addAndMakeVisible (arrow);
}

void ToneModelSelect::resized()
{
    comboBox.setBounds (layout::centredFraction (getLocalBounds(), 0.7f));

    // The buttons may reach past the edges; the chevrons in their middle do not.
    const auto arrow = getLocalBounds().withSizeKeepingCentre (layout::roundedFraction (getHeight(), 0.9f),
                                                               layout::roundedFraction (getHeight(), 0.7f));

    // Each button touches the box. In an area of 160 by 50 with a box 112 wide, the buttons are 45
    // wide: the left one spans -21 to 24 and the right one 136 to 181.
    prevButton.setBounds (arrow.withRightX (comboBox.getX()));
    nextButton.setBounds (arrow.withX (comboBox.getRight()));
}
