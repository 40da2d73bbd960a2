/*
 * Builds a strip of four rotary knobs, two level meters and a padlocked selector, and ties the
 * knobs to parameters. The attachments are made in the initialiser list, so the constructor body
 * can then replace some of their ranges and style everything. If the record reports one channel,
 * the doubling knob is switched off after its styling. Layout starts from the selector and works
 * outwards, so the knobs, then the meters, take their places from neighbours already set.
 */
#include "MidToolArea.h"

#include <ParameterIDs.h>

namespace layout = Orvek_JUCE::layout;

namespace
{
constexpr int bubbleTimeoutMs = 2000;
constexpr float unavailableAlpha = 0.5f;

const auto trackColour = juce::Colours::dimgrey;
// The braces pick the byte overload of withAlpha: 0x4c is 76 of 255, about 30 % opaque.
const auto faintTrackColour = trackColour.withAlpha (juce::uint8 { 0x4c });
const auto valueColour = juce::Colours::whitesmoke;
} // namespace

MidToolArea::MidToolArea (Orvek_JUCE::ProcessorInfo& info)
    : apvts (*info.valueTreeState),
      inputAttachment (apvts, ParameterIDs::inputLevel, inputSlider),
      outputAttachment (apvts, ParameterIDs::outputLevel, outputSlider),
      doublingAttachment (apvts, ParameterIDs::doubling, doublingSlider),
      mixAttachment (apvts, ParameterIDs::mix, mixSlider),
      inputMeter (*info.inputLevels),
      outputMeter (*info.outputLevels)
{
    setRanges();

    setUpSlider (inputSlider, inputSliderLAF);
    setUpSlider (outputSlider, outputSliderLAF);
    setUpSlider (mixSlider, mixSliderLAF);
    setUpSlider (doublingSlider, doublingSliderLAF);
    doublingSliderLAF.bipolar = true;

    // Must follow setUpSlider, which would switch the value bubble on again.
    if (info.numChannels == 1)
        disableDoubling();

    addLockedToneModelSelect();
    addMeter (inputMeter);
    addMeter (outputMeter);
}

// These replace the ranges that the attachments took from the parameters.
void MidToolArea::setRanges()
{
    for (auto* levelSlider : { &inputSlider, &outputSlider })
    {
        levelSlider->setRange (-80.0, 6.0, 0.01);
        // Puts 0 at the middle of the knob's travel, where an even scale from -80 to 6 would have
        // -37. The skew is worked out from the current ends, so setRange comes first.
        levelSlider->setSkewFactorFromMidPoint (0.0);
        levelSlider->setDoubleClickReturnValue (true, 0.0);
    }

    mixSlider.setRange (0.0, 100.0, 0.01);
    mixSlider.setDoubleClickReturnValue (true, 100.0);
}

void MidToolArea::setUpSlider (juce::Slider& slider, Orvek_JUCE::Slider_LookAndFeel& look)
{
    look.drawKnob = true;
    look.drawCaption = true;
    look.setColour (Orvek_JUCE::Slider_LookAndFeel::knobColourId, juce::Colours::transparentBlack);
    look.setColour (Orvek_JUCE::Slider_LookAndFeel::knobOutlineColourId, juce::Colours::darkgrey);
    look.setColour (juce::BubbleComponent::backgroundColourId, Orvek_JUCE::Colours::backgroundBlack);
    look.setColour (juce::BubbleComponent::outlineColourId, juce::Colours::whitesmoke);

    if (look.useGradient)
    {
        look.gradientColoursFromSlider = false;
        look.gradientStartColour = faintTrackColour;
        look.gradientEndColour = valueColour;
    }

    slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // The looks are declared before the sliders, so they are destroyed after them and no slider is
    // left pointing at a dead look.
    slider.setLookAndFeel (&look);
    slider.setColour (juce::Slider::rotarySliderFillColourId, trackColour.withAlpha (juce::uint8 { 0x80 }));
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, valueColour);
    slider.setColour (juce::Slider::thumbColourId, juce::Colours::whitesmoke);
    slider.setPopupDisplayEnabled (true, true, this, bubbleTimeoutMs);
    addAndMakeVisible (slider);
}

void MidToolArea::disableDoubling()
{
    doublingSlider.setEnabled (false);
    doublingSlider.setAlpha (unavailableAlpha);
    doublingSlider.setPopupDisplayEnabled (false, false, this, bubbleTimeoutMs);
}

void MidToolArea::addLockedToneModelSelect()
{
    toneModelSelect.setEnabled (false);
    toneModelSelect.setAlpha (unavailableAlpha);
    toneModelSelect.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (toneModelSelect);

    // Added after the selector, so the padlock is drawn over it.
    styles::makePadlock (toneSelectLockSVGButton);
    addAndMakeVisible (toneSelectLockSVGButton);
}

void MidToolArea::addMeter (Orvek_JUCE::LevelMeter& meter)
{
    using Meter = Orvek_JUCE::LevelMeter;
    meter.setColour (Meter::meterBackgroundColourId, faintTrackColour);
    meter.setColour (Meter::meterLowColourId, juce::Colours::darkgrey.withAlpha (juce::uint8 { 0x40 }));
    meter.setColour (Meter::meterMidColourId, valueColour);
    meter.setColour (Meter::meterTopColourId, juce::Colours::red);
    meter.midColourPosition = 0.6f;
    addAndMakeVisible (meter);
}

void MidToolArea::resized()
{
    const auto area = getLocalBounds();
    const auto middleThird = area.withX (getWidth() / 3).withWidth (getWidth() / 3);

    toneModelSelect.setBounds (middleThird.withSizeKeepingCentre (layout::fraction (middleThird.getWidth(), 0.8f),
                                                                  layout::fraction (getHeight() / 2, 0.6f)));
    toneSelectLockSVGButton.setBounds (layout::centredFraction (middleThird, 0.4f));

    // The knobs run outwards from the selector, each taking its size from a sixth of the area.
    const auto slotWidth = getWidth() / 6;
    const auto knob = layout::centredFraction (area.withWidth (slotWidth), 0.7f);
    const auto gap = knob.getX();

    // The slot starts at 0, so the knob's x is its margin inside the slot. At a width of 600, with
    // the selector from 220 to 380 and knobs 70 wide, the slot is 100 and the gap 15: doubling
    // starts at 135, input at 50, mix at 395 and output at 480.
    doublingSlider.setBounds (knob.withX (toneModelSelect.getX() - slotWidth + gap));
    inputSlider.setBounds (knob.withX (doublingSlider.getX() - slotWidth + gap));
    mixSlider.setBounds (knob.withX (toneModelSelect.getRight() + gap));
    outputSlider.setBounds (knob.withX (mixSlider.getRight() + gap));

    // The meters get what is left between the outer knobs and the edges, 50 on each side in that
    // example, so they are placed last.
    inputMeter.setBounds (layout::centredFraction (area.withRight (inputSlider.getX()), 0.85f, 1.0f));
    outputMeter.setBounds (layout::centredFraction (area.withLeft (outputSlider.getRight()), 0.85f, 1.0f));
}
