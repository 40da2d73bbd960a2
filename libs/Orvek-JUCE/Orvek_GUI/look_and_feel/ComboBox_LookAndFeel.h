#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** Draws a combo box as a plain or rounded box with an optional arrow and inner outline.

    Set the colours on the look-and-feel: those of the combo box itself are ignored. The base is
    virtual so that this can be combined with PopupMenu_LookAndFeel. */
class ComboBox_LookAndFeel : public virtual juce::LookAndFeel_V4
{
public:
    enum ColourIds
    {
        innerOutlineColourId = 0x4410100 /**< Black unless set. */
    };

    ComboBox_LookAndFeel();

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    /** 0.98 keeps the box 2 % of the component's size away from every edge. */
    float boxScale = 0.98f;

    bool drawArrow = true;
    bool roundedBox = false;
    bool drawInnerOutline = false;

    /** The corner size of a rounded box as a share of half its height. */
    float cornerSizeRatio = 1.0f;

    /** Unless it is fixed, every paint derives it from the box's height and the divisor. */
    float outlineThickness = 1.0f;
    bool fixedOutlineThickness = false;
    float outlineThicknessDivisor = 15.0f;

    /** The inner outline's height as a share of the box's. */
    float innerOutlineScale = 0.8f;

    /** How tall the text is; 1 would fill the component. */
    float fontHeightRatio = 0.5f;

private:
    float getCornerSize (juce::Rectangle<float> frame) const;
    juce::Rectangle<float> getInnerFrame (juce::Rectangle<int> bounds, juce::Rectangle<float> frame) const;
    void drawFrame (juce::Graphics&, juce::Rectangle<float> frame) const;
    void drawArrowButton (juce::Graphics&, juce::Rectangle<float> area) const;
};
} // namespace Orvek_JUCE
