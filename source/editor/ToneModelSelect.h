#pragma once

#include "Styles.h"

/** The chooser of tone-stack models, between two arrows. This edition has no others to offer, so it
    is empty and does nothing. */
class ToneModelSelect final : public Orvek_JUCE::Component
{
public:
    ToneModelSelect();

    void resized() override;

private:
    struct ToneModelComboBox_LAF : styles::OutlinedComboBox_LookAndFeel
    {
        ToneModelComboBox_LAF() : OutlinedComboBox_LookAndFeel (juce::Colours::whitesmoke) { roundedBox = true; }
    };

    using Direction = Orvek_JUCE::helper_functions::Direction;

    void addArrow (Orvek_JUCE::TriangleShapeButton&);

    static constexpr float arrowThicknessDivisor = 15.0f, arrowHeightRatio = 0.8f;

    ToneModelComboBox_LAF comboLookAndFeel;
    juce::ComboBox comboBox;
    Orvek_JUCE::TriangleArrowButton<50, Direction::left> prevButton { "prevToneModel" };
    Orvek_JUCE::TriangleArrowButton<50, Direction::right> nextButton { "nextToneModel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToneModelSelect)
};
